#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Vec3.h"
#include "platform/scene/ComponentRegistry.h"

namespace platform {

class Template;

/// A field of a component definition that points at another node, by its path from the template's root.
struct FieldReference {
  const FieldInfo* field;
  std::string path;
};

/// A component as a file describes it: its type and the values of the fields the file sets.
struct ComponentDef {
  const ComponentType* type = nullptr;
  std::vector<std::pair<const FieldInfo*, FieldSetter>> values;
  std::vector<FieldReference> references;

  /// Sets a value field for every later instance; returns an error text, empty on success.
  std::string Set(std::string_view field, const Json& value);
};

/// A node as a file describes it. A child made from another template holds that template and its own overrides of
/// the name, active flag and transform; its components and children are the template's, at instantiation time.
struct NodeDef {
  std::string name;
  bool active = true;
  Vec3 position;
  Vec3 rotation;  // Euler degrees
  Vec3 scale{1, 1, 1};
  std::vector<ComponentDef> components;
  std::vector<NodeDef> children;
  std::shared_ptr<Template> source;

  /// The first component definition of a type name on this node, or nullptr.
  ComponentDef* FindComponent(std::string_view typeName);
};

/// Bounds on a scene or template file, far above anything the game ships (its largest file is 24 KB, its largest
/// tree 321 nodes, its deepest 7 levels) and low enough that a broken or hostile file is refused, naming the file,
/// before it costs the game its memory or its stack. Nodes and levels count a template child in full.
struct TemplateLimits {
  static constexpr std::uintmax_t kFileBytes = 4 * 1024 * 1024;
  static constexpr std::size_t kNodes = 100'000;
  static constexpr int kDepth = 64;
};

/// What an instance of a template holds: its nodes, template children counted in full, and the levels they nest.
struct TemplateSize {
  std::size_t nodes = 1;
  int depth = 1;
};

/// A parsed scene or template file: a node tree that can be instantiated many times and changed in place.
class Template {
 public:
  Template(std::string resourcePath, std::filesystem::path file, NodeDef root, TemplateSize size = {})
      : resourcePath_(std::move(resourcePath)), file_(std::move(file)), root_(std::move(root)), size_(size) {}

  const std::string& ResourcePath() const { return resourcePath_; }
  const std::filesystem::path& File() const { return file_; }
  NodeDef& Root() { return root_; }
  const NodeDef& Root() const { return root_; }
  const TemplateSize& Size() const { return size_; }

 private:
  std::string resourcePath_;
  std::filesystem::path file_;
  NodeDef root_;
  TemplateSize size_;
};

/// Loads the template a file names as a child ("template": "blocks/Block_3"); throws LoadError.
using TemplateSource = std::function<std::shared_ptr<Template>(const std::string& resourcePath)>;

/// Parses a scene or template file against the registry; throws LoadError naming the file, the node and the field,
/// also for a file past the TemplateLimits.
std::shared_ptr<Template> ParseTemplate(const std::string& resourcePath, const std::filesystem::path& file,
                                        const ComponentRegistry& registry, const TemplateSource& loadChild);
/// Parses the text of a scene or template file, as ParseTemplate does; `file` only names it in errors.
std::shared_ptr<Template> ParseTemplateText(const std::string& resourcePath, const std::filesystem::path& file,
                                            std::string_view text, const ComponentRegistry& registry,
                                            const TemplateSource& loadChild);

}  // namespace platform
