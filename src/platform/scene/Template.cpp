#include "platform/scene/Template.h"

#include <fstream>
#include <sstream>

#include "platform/scene/LoadError.h"

namespace platform {
namespace {

class Parser {
 public:
  Parser(const std::filesystem::path& file, const ComponentRegistry& registry, const TemplateSource& loadChild)
      : file_(file), registry_(registry), loadChild_(loadChild) {}

  NodeDef ParseNode(const Json& json, const std::string& parentPath) {
    if (!json.is_object()) Fail(parentPath, "a node must be an object");
    NodeDef node;
    if (json.contains("template")) {
      const auto& path = json["template"];
      if (!path.is_string()) Fail(parentPath, "\"template\" must be a resource path");
      node.source = LoadChild(path.get<std::string>(), parentPath);
      const NodeDef& root = node.source->Root();
      node.name = root.name;
      node.active = root.active;
      node.position = root.position;
      node.rotation = root.rotation;
      node.scale = root.scale;
    }
    const std::string at = NodePath(parentPath, json, node.name);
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
        if (!value.is_array()) Fail(at, "\"components\" must be an array");
        for (const auto& component : value) node.components.push_back(ParseComponent(component, at));
      } else if (key == "children" && !node.source) {
        if (!value.is_array()) Fail(at, "\"children\" must be an array");
        for (const auto& child : value) node.children.push_back(ParseNode(child, at));
      } else if (key != "template") {
        Fail(at, "unknown member \"" + key + "\"");
      }
    }
    return node;
  }

 private:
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
      Fail(at, "template \"" + resourcePath + "\": " + error.what());
    }
  }

  [[noreturn]] void Fail(const std::string& at, const std::string& what) const {
    throw LoadError(file_.string() + ": node \"" + at + "\": " + what);
  }

  const std::filesystem::path& file_;
  const ComponentRegistry& registry_;
  const TemplateSource& loadChild_;
};

}  // namespace

std::string ComponentDef::Set(std::string_view field, const Json& value) {
  const FieldInfo* info = type->Field(field);
  if (!info || info->IsReference()) return "no value field \"" + std::string(field) + "\"";
  FieldSetter setter;
  std::string error = info->read(value, setter);
  if (!error.empty()) return error;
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
  std::ifstream in(file, std::ios::binary);
  if (!in) throw LoadError(file.string() + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  Json json;
  try {
    json = Json::parse(text.str());
  } catch (const Json::parse_error& error) {
    throw LoadError(file.string() + ": not valid JSON (" + error.what() + ")");
  }
  NodeDef root = Parser(file, registry, loadChild).ParseNode(json, "");
  return std::make_shared<Template>(resourcePath, file, std::move(root));
}

}  // namespace platform
