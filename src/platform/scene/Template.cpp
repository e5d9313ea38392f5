/*
 * Turns the JSON of a scene or template file into a Template, or throws a LoadError that says
 * where it went wrong. ParseTemplate reads the file and hands its text to ParseTemplateText, where
 * one Parser walks the parsed JSON from the root down. Nodes recurse, component types and fields
 * are looked up in the registry, and a "template" member brings in another Template through the
 * caller's loader. The finished Template carries its totals of nodes and levels, so a file that
 * uses it as a child can count it without walking it.
 */
#include "platform/scene/Template.h"

#include <algorithm>
#include <optional>

#include "platform/OutsideFile.h"
#include "platform/scene/JsonText.h"
#include "platform/scene/LoadError.h"

namespace platform {
namespace {

// One Parser serves one file: its totals are never set back, so a second root would be counted on
// top of the first. The arguments are kept by reference and must outlive it.
class Parser {
 public:
  Parser(const std::filesystem::path& file, const ComponentRegistry& registry, const TemplateSource& loadChild)
      : file_(file), registry_(registry), loadChild_(loadChild) {}

  /// A node `depth` levels down from the file's root, which is at level 1.
  NodeDef ParseNode(const Json& json, const std::string& parentPath, int depth) {
    if (!json.is_object()) Fail(parentPath, "a node must be an object");
    NodeDef node;
    TemplateSize added;
    // Handled before the loop over the members, so that their order in the file does not matter:
    // the template root's values come first and the child's own replace them. A child that gives
    // only a "name" keeps the template's scale.
    if (json.contains("template")) {
      const auto& path = json["template"];
      if (!path.is_string()) Fail(parentPath, "\"template\" must be a resource path");
      // The child's own path is not known until its template has given a fallback name, so a
      // failure here is placed at the parent.
      node.source = LoadChild(path.get<std::string>(), parentPath);
      const NodeDef& root = node.source->Root();
      node.name = root.name;
      node.active = root.active;
      node.position = root.position;
      node.rotation = root.rotation;
      node.scale = root.scale;
      added = node.source->Size();
    }
    const std::string at = NodePath(parentPath, json, node.name);
    // Counted before the children are parsed, so a tree that nests too deep stops the recursion at
    // the first node past the limit.
    Count(added, depth, at);
    for (const auto& [key, value] : json.items()) {
      if (key == "name") {
        node.name = Read<std::string>(value, at, key);
      } else if (key == "active") {
        node.active = Read<bool>(value, at, key);
      } else if (key == "position") {
        node.position = Read<Vec3>(value, at, key);
      } else if (key == "rotation") {
        node.rotation = Read<Vec3>(value, at, key);
      } else if (key == "scale") {
        node.scale = Read<Vec3>(value, at, key);
      } else if (key == "components" && !node.source) {
        // Reached only without a template. On a template child, "components" and "children" fall
        // through to the unknown member error, because the node takes both from its source.
        if (!value.is_array()) Fail(at, "\"components\" must be an array");
        for (const auto& component : value) node.components.push_back(ParseComponent(component, at));
      } else if (key == "children" && !node.source) {
        if (!value.is_array()) Fail(at, "\"children\" must be an array");
        for (const auto& child : value) node.children.push_back(ParseNode(child, at, depth + 1));
      } else if (key != "template") {
        Fail(at, "unknown member \"" + key + "\"");
      }
    }
    return node;
  }

  const TemplateSize& Size() const { return size_; }

 private:
  /// Counts a node (and, for a template child, everything its template holds) against the limits.
  void Count(const TemplateSize& added, int depth, const std::string& at) {
    // `added` includes the node itself: a plain node adds 1 node and 1 level. A template child at
    // depth 4 whose template holds 12 nodes on 3 levels adds 12 nodes and reaches level 4 - 1 + 3
    // = 6, since the template's root sits on the child's own level.
    size_.nodes += added.nodes;
    size_.depth = std::max(size_.depth, depth - 1 + added.depth);
    if (size_.depth > TemplateLimits::kDepth) {
      Fail(at, "nodes nest more than " + std::to_string(TemplateLimits::kDepth) + " levels deep");
    }
    if (size_.nodes > TemplateLimits::kNodes) {
      Fail(at, "more than " + std::to_string(TemplateLimits::kNodes) + " nodes");
    }
  }

  // Takes the name straight from the JSON, because errors need the path before the member loop
  // gets to "name". Under "Root/Arm", a node "Hand" becomes "Root/Arm/Hand"; the root, with no
  // parent path, is its name alone.
  static std::string NodePath(const std::string& parentPath, const Json& json, const std::string& fallback) {
    const auto name = json.find("name");
    const std::string own = name != json.end() && name->is_string() ? name->get<std::string>() : fallback;
    return parentPath.empty() ? own : parentPath + "/" + own;
  }

  ComponentDef ParseComponent(const Json& json, const std::string& at) {
    if (!json.is_object() || !json.contains("type") || !json["type"].is_string()) {
      Fail(at, "a component must be an object with a \"type\"");
    }
    const std::string typeName = json["type"].get<std::string>();
    ComponentDef component;
    component.type = registry_.Find(typeName);
    if (!component.type) Fail(at, "unknown component type \"" + typeName + "\"");
    for (const auto& [key, value] : json.items()) {
      if (key == "type") continue;
      const std::string where = at + ": component " + typeName;
      const FieldInfo* field = component.type->Field(key);
      if (!field) Fail(where, "unknown field \"" + key + "\"");
      if (field->IsReference()) {
        if (!value.is_string()) Fail(where, "field \"" + key + "\": expected a node path");
        // Kept as text, since the node it names may stand later in the file and not be parsed yet.
        component.references.push_back({field, value.get<std::string>()});
        continue;
      }
      const std::string error = component.Set(key, value);
      if (!error.empty()) Fail(where, "field \"" + key + "\": " + error);
    }
    return component;
  }

  template <class V>
  V Read(const Json& value, const std::string& at, const std::string& key) {
    auto read = FieldCodec<V>::Read(value);
    if (!read) Fail(at, "\"" + key + "\": expected " + FieldCodec<V>::kExpected);
    return *read;
  }

  /// The template a child names; a failure says which file and node asked for it.
  std::shared_ptr<Template> LoadChild(const std::string& resourcePath, const std::string& at) const {
    try {
      return loadChild_(resourcePath);
    } catch (const LoadError& error) {
      // Each file on the way puts its own place in front, so an error two templates down reads as
      // a chain from the outermost file to the one at fault.
      Fail(at, "template \"" + resourcePath + "\": " + error.what());
    }
  }

  [[noreturn]] void Fail(const std::string& at, const std::string& what) const {
    throw LoadError(file_.string() + ": node \"" + at + "\": " + what);
  }

  const std::filesystem::path& file_;
  const ComponentRegistry& registry_;
  const TemplateSource& loadChild_;
  // Starts at zero, not at TemplateSize's default of one, or the root would be counted twice.
  TemplateSize size_{0, 0};
};

/// The name a node of the partly read document has, or `fallback` when it was not read yet.
std::string NameOf(const Json& node, const char* member, const std::string& fallback) {
  const auto name = node.is_object() ? node.find(member) : node.end();
  return name != node.end() && name->is_string() ? name->get<std::string>() : fallback;
}

/// Where in a template the JSON parser gave up, named as the loader names places (` node "Root/Child: component
/// Probe": field "Speed":`) with what was read before the failure; a node not named yet goes by its index.
std::string PlaceOf(const JsonTextError& error) {
  // The steps are taken in pairs of a member name and an index. For "children", 1, "components",
  // 0, "Speed" the first pair moves to the child and extends the node path, the second names the
  // component, and "Speed", with no index after it, becomes the field.
  const auto& steps = error.At();
  const Json* at = &error.Partial();
  std::string node = NameOf(*at, "name", "");
  std::string component;
  std::string field;
  for (std::size_t i = 0; i < steps.size(); i += 2) {
    const auto* member = std::get_if<std::string>(&steps[i]);
    if (!member) break;
    const auto* index = i + 1 < steps.size() ? std::get_if<std::size_t>(&steps[i + 1]) : nullptr;
    // An element is entered only when the partial document holds it. With 1 child read and the
    // failure at index 1 there is nothing to enter, so "children" itself is reported as the field.
    const bool list = (*member == "children" || *member == "components") && at->is_object() && at->contains(*member) &&
                      (*at)[*member].is_array() && index && *index < (*at)[*member].size();
    if (!list) {
      field = *member;
      break;
    }
    at = &(*at)[*member][*index];
    const std::string byIndex = *member + "[" + std::to_string(*index) + "]";
    if (*member == "children") node += "/" + NameOf(*at, "name", byIndex);
    if (*member == "components") component = NameOf(*at, "type", byIndex);
  }
  std::string place = " node \"" + node + (component.empty() ? "" : ": component " + component) + "\":";
  if (!field.empty()) place += " field \"" + field + "\":";
  return place;
}

}  // namespace

std::string ComponentDef::Set(std::string_view field, const Json& value) {
  const FieldInfo* info = type->Field(field);
  if (!info || info->IsReference()) return "no value field \"" + std::string(field) + "\"";
  FieldSetter setter;
  std::string error = info->read(value, setter);
  if (!error.empty()) return error;
  // One setter per field: setting "Speed" to 3 and then to 5 leaves a single entry, with the 5, in
  // its old position.
  for (auto& [existing, existingSetter] : values) {
    if (existing == info) {
      existingSetter = std::move(setter);
      return {};
    }
  }
  values.emplace_back(info, std::move(setter));
  return {};
}

ComponentDef* NodeDef::FindComponent(std::string_view typeName) {
  for (ComponentDef& component : components) {
    if (component.type->name == typeName) return &component;
  }
  return nullptr;
}

std::shared_ptr<Template> ParseTemplate(const std::string& resourcePath, const std::filesystem::path& file,
                                        const ComponentRegistry& registry, const TemplateSource& loadChild) {
  std::string error;
  const std::optional<std::string> text =
      ReadOutsideFile(file, {.maxBytes = TemplateLimits::kFileBytes, .holder = "a template"}, error);
  if (!text) throw LoadError(file.string() + ": " + error);
  return ParseTemplateText(resourcePath, file, *text, registry, loadChild);
}

std::shared_ptr<Template> ParseTemplateText(const std::string& resourcePath, const std::filesystem::path& file,
                                            std::string_view text, const ComponentRegistry& registry,
                                            const TemplateSource& loadChild) {
  Json json;
  try {
    json = ParseJsonText(text);
  } catch (const JsonTextError& error) {
    throw LoadError(file.string() + ":" + PlaceOf(error) + " not valid JSON (" + error.what() + ")");
  }
  Parser parser(file, registry, loadChild);
  NodeDef root = parser.ParseNode(json, "", 1);
  return std::make_shared<Template>(resourcePath, file, std::move(root), parser.Size());
}

}  // namespace platform
