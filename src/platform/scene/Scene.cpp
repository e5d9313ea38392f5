/*
 * Builds a scene's node tree from templates and carries its components through creation,
 * first-frame start, per-frame hooks and destruction. TreeBuilder makes the whole tree first, then
 * binds references and checks needs, so a LoadError comes before any creation hook has run. Create
 * queues a component for StartPending, which puts it on the hook lists it asks for. Destroy only
 * queues; FlushDestroys later runs the destroy hooks and frees the objects. The queues hold
 * handles that are tested when read, as their targets may be gone by then.
 */
#include "platform/scene/Scene.h"

#include <cassert>

#include "platform/scene/LoadError.h"

namespace platform {
namespace {

/// A reference field waiting for the whole tree to exist, so that it may point anywhere in it.
struct PendingReference {
  Component* component;
  // Points into the template's definitions, which must stay alive until the references are
  // resolved.
  const FieldReference* reference;
  const Node* root;  // the root of the template the reference was written in
  const Template* file;
};

/// Builds nodes and components from definitions without creating the components, collecting their references.
class TreeBuilder {
 public:
  // Name, active flag and transform come from `def` even when the contents come from another
  // template. The flag is set while the node has no components or children, and each child copies
  // its parent's state in AddChild.
  void Build(Node& node, const NodeDef& def, const Node& root, const Template& file) {
    node.SetName(def.name);
    node.SetActive(def.active);
    node.SetLocalPosition(def.position);
    node.SetLocalEulerAngles(def.rotation);
    node.SetLocalScale(def.scale);
    // A node made from another template takes its contents, and resolves their references, from that template.
    const NodeDef& content = def.source ? def.source->Root() : def;
    // In a nested template, the path "Arm/Hand" starts at the node made from that template, not at
    // the outer root, and an error names the nested file.
    const Node& contentRoot = def.source ? node : root;
    const Template& contentFile = def.source ? *def.source : file;
    for (const ComponentDef& componentDef : content.components) {
      std::unique_ptr<Component> component = componentDef.type->create();
      // The setters run before Attach, when the component has no node yet.
      for (const auto& [field, setter] : componentDef.values) setter(*component);
      for (const FieldReference& reference : componentDef.references) {
        references_.push_back({component.get(), &reference, &contentRoot, &contentFile});
      }
      if (!componentDef.type->needs.empty()) needing_.push_back({component.get(), componentDef.type});
      node.Attach(std::move(component), componentDef.type->traits, false);
    }
    for (const NodeDef& childDef : content.children) {
      Build(node.AddChild(childDef.name), childDef, contentRoot, contentFile);
    }
  }

  /// Points every collected reference at its target; throws LoadError for one that finds nothing.
  void ResolveReferences() const {
    for (const PendingReference& pending : references_) {
      const std::string& path = pending.reference->path;
      Node* target = pending.root->Find(path);
      // `bind` is called only once a target is found; its false result means the node lacks the
      // component the field wants.
      const char* problem = !target ? "resolves to nothing"
                            : !pending.reference->field->bind(*pending.component, *target)
                                ? "names a node without that component"
                                : nullptr;
      if (problem) {
        throw LoadError(pending.file->File().string() + ": node \"" + pending.component->GetNode().Path() +
                        "\": field \"" + pending.reference->field->name + "\": reference \"" + path + "\" " + problem);
      }
    }
  }

  /// Throws LoadError, naming `file`, for the first component made whose needs the scene under `sceneRoot` does not
  /// meet, once every node and reference is in place.
  void CheckNeeds(const Node& sceneRoot, const Template& file) const {
    for (const auto& [component, type] : needing_) {
      for (const ComponentNeed& need : type->needs) {
        if (need.met(*component, sceneRoot)) continue;
        throw LoadError(file.File().string() + ": node \"" + component->GetNode().Path() + "\": component " +
                        type->name + " needs " + need.what);
      }
    }
  }

 private:
  struct Needing {
    const Component* component;
    const ComponentType* type;
  };

  std::vector<PendingReference> references_;
  std::vector<Needing> needing_;
};

// Goes parents first. Nodes below an inactive one are still visited but are inactive too, so they
// are skipped. A component that a creation hook adds may be met here again; Create ignores it the
// second time.
void CreateTree(Node& root) {
  root.Visit([](Node& node) {
    if (!node.ActiveInHierarchy()) return;
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
      node.GetScene().Create(node.ComponentAt(i));
    }
  });
}

}  // namespace

Scene::Scene(SceneHost& host, std::string name) : host_(host), engine_(host.GetEngine()), name_(std::move(name)) {
  // The tree does not exist yet, so a system must not ask for Root() while it is being made.
  host_.AddSystems(*this);
  assert(physics_ && visibility_ && "the host gives a scene its physics world and visibility pass");
  root_ = std::make_unique<Node>(*this, name_);
}

Scene::~Scene() {
  // Every node is marked before the first destroy hook runs, so a hook sees the whole tree as
  // going.
  root_->Visit([](Node& node) { node.destroyed_ = true; });
  root_->Visit([](Node& node) {
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
      if (node.ComponentAt(i).created_) node.ComponentAt(i).OnDestroyed();
    }
  });
  root_.reset();
}

void Scene::Build(const Template& scene) {
  assert(root_->ChildCount() == 0 && root_->ComponentCount() == 0 && "a scene is built only once");
  TreeBuilder builder;
  builder.Build(*root_, scene.Root(), *root_, scene);
  try {
    builder.ResolveReferences();
    builder.CheckNeeds(*root_, scene);
  } catch (const LoadError&) {
    // No component has been created yet, so the half-built tree is dropped without destroy hooks,
    // and an empty root under the scene's own name takes its place.
    root_ = std::make_unique<Node>(*this, name_);
    throw;
  }
  CreateTree(*root_);
}

Node& Scene::Instantiate(const Template& source, Node& parent) {
  // The node joins the tree before it is built, so it takes on the parent's active state and
  // CheckNeeds can look at the whole scene with the new node in it.
  Node& node = parent.AddChild(source.Root().name);
  TreeBuilder builder;
  builder.Build(node, source.Root(), node, source);
  try {
    builder.ResolveReferences();
    builder.CheckNeeds(*root_, source);
  } catch (const LoadError&) {
    // The returned owner is dropped at once, which frees the half-built node.
    parent.DetachChild(node);
    throw;
  }
  CreateTree(node);
  host_.CountInstantiation();
  return node;
}

void Scene::Create(Component& component) {
  if (component.created_) return;
  // Set before the hook, so a nested call for the same component returns early. Queuing before
  // OnCreate also keeps a creator ahead of the components it creates there.
  component.created_ = true;
  pendingStart_.emplace_back(&component);
  component.OnCreate();
}

void Scene::Forget(Component& component) {
  updates_.Remove(component);
  lateUpdates_.Remove(component);
  physicsSteps_.Remove(component);
  tasks_.StopOwnedBy(component);
}

void Scene::Destroy(Node& node, double delay) {
  if (node.destroyed_ || &node == root_.get()) return;
  if (delay > 0) {
    // The node is not marked yet, so it can still be destroyed sooner. At time 10, a delay of 2.5
    // makes it due at 12.5.
    delayedDestroys_.push_back({&node, time_ + delay});
    return;
  }
  // Marking the whole subtree makes a later Destroy of a node inside it do nothing, so only the
  // top is queued.
  node.Visit([](Node& each) { each.destroyed_ = true; });
  nodesToDestroy_.emplace_back(&node);
}

void Scene::Destroy(Component& component) { componentsToDestroy_.emplace_back(&component); }

void Scene::BeginFrame(float deltaTime) {
  deltaTime_ = deltaTime;
  time_ += deltaTime;
  physicsTime_ += deltaTime;
  ++frame_;
  tasks_.SetClock(time_, frame_);
}

void Scene::StartPending() {
  // Components created during these calls get their first-frame call next frame.
  std::vector<Handle<Component>> pending;
  pending.swap(pendingStart_);
  for (const Handle<Component>& handle : pending) {
    Component* component = handle.Get();
    if (!component || component->started_) continue;
    if (!component->enabled_ || !component->node_->ActiveInHierarchy()) {
      pendingStart_.push_back(handle);  // starts when it is next active
      continue;
    }
    // Set before OnStart, and the component joins its hook lists before it too.
    component->started_ = true;
    if (component->hooks_ & kHookUpdate) updates_.Add(*component);
    if (component->hooks_ & kHookLateUpdate) lateUpdates_.Add(*component);
    if (component->hooks_ & kHookPhysicsStep) physicsSteps_.Add(*component);
    component->OnStart();
  }
}

bool Scene::TakeFixedStep() {
  // A small tolerance keeps 1/60 s frames from drifting a step late through rounding.
  constexpr double kTolerance = 1e-9;
  // With 0.05 s built up, two calls in a row return true and the third returns false, leaving
  // about 0.01 s for later frames.
  if (physicsTime_ + kTolerance < kPhysicsStep) return false;
  physicsTime_ -= kPhysicsStep;
  return true;
}

void Scene::RunPhysicsSteps() {
  physicsSteps_.ForEach([](Component& component) { component.OnPhysicsStep(); });
}

void Scene::Update() {
  updates_.ForEach([](Component& component) { component.OnUpdate(); });
}

void Scene::RunTasks() { tasks_.RunDue(); }

void Scene::LateUpdate() {
  lateUpdates_.ForEach([](Component& component) { component.OnLateUpdate(); });
}

void Scene::FlushDestroys() {
  // Destroy without a delay adds to nodesToDestroy_ only, so the list being filtered here does not
  // change underneath.
  std::erase_if(delayedDestroys_, [this](const DelayedDestroy& delayed) {
    if (delayed.time > time_) return false;
    if (Node* node = delayed.node.Get()) Destroy(*node);
    return true;
  });
  // Destroy hooks may destroy more; keep going until nothing is left.
  while (!nodesToDestroy_.empty() || !componentsToDestroy_.empty()) {
    // Swapped out first, since a destroy hook may add to the queue while this batch runs. Nodes go
    // before components, so a component queued on a node that has just gone is skipped by its
    // handle.
    std::vector<Handle<Node>> nodes;
    nodes.swap(nodesToDestroy_);
    for (const Handle<Node>& node : nodes) {
      if (Node* target = node.Get()) DestroyNow(*target);
    }
    std::vector<Handle<Component>> components;
    components.swap(componentsToDestroy_);
    for (const Handle<Component>& component : components) {
      if (Component* target = component.Get()) DestroyNow(*target);
    }
  }
}

void Scene::DestroyNow(Node& node) {
  // All hooks of the subtree run before anything is freed, so they can still reach each other's
  // nodes. Dropping what DetachChild returns then frees the whole subtree.
  node.Visit([](Node& each) {
    for (std::size_t i = 0; i < each.ComponentCount(); ++i) {
      if (each.ComponentAt(i).created_) each.ComponentAt(i).OnDestroyed();
    }
  });
  if (Node* parent = node.Parent()) parent->DetachChild(node);
}

void Scene::DestroyNow(Component& component) {
  if (component.created_) component.OnDestroyed();
  // Taken before the erase, which frees the component and its link to the node.
  Node& node = *component.node_;
  std::erase_if(node.components_, [&](const std::unique_ptr<Component>& each) { return each.get() == &component; });
  node.StampTree();
}

}  // namespace platform
