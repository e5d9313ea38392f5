#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Template.h"

namespace platform {

/// Everything the game loads by resource path: files under the data folder's "Resources", named without their
/// extension and matched without regard to case. Templates are parsed once and shared, so a change to a loaded
/// template shows in every later instance.
class Resources {
 public:
  /// `dataFolder` holds "Resources" (and the game's other data, such as "JSON").
  Resources(std::filesystem::path dataFolder, const ComponentRegistry& registry);

  const std::filesystem::path& DataFolder() const { return dataFolder_; }

  /// The file a resource path names, or nothing. Throws LoadError for a path that would leave the data folder.
  std::optional<std::filesystem::path> Find(std::string_view resourcePath) const;
  /// Resolves a relative data file path, such as "Assets/JSON/blocks.json". Its first step "Assets", the data
  /// folder's name in the source tree, stands for the data folder whatever it is called (an installed game's is
  /// "share/hopway"); any other path resolves against the data folder's parent. Throws LoadError for a path that
  /// would leave it.
  std::filesystem::path DataFile(std::string_view relativePath) const;

  /// The template at a resource path; throws LoadError when it is missing or broken.
  std::shared_ptr<Template> LoadTemplate(std::string_view resourcePath);
  /// Every template directly in a folder, in natural name order ("Block_2" before "Block_10").
  std::vector<std::shared_ptr<Template>> LoadAll(std::string_view folder);

 private:
  static std::string Key(std::string_view resourcePath);
  void Index();

  std::filesystem::path dataFolder_;
  const ComponentRegistry& registry_;
  std::map<std::string, std::filesystem::path> files_;  // lower-case path without extension -> file
  std::map<std::string, std::shared_ptr<Template>> templates_;
  std::vector<std::string> loading_;  // templates being parsed, to refuse a template that contains itself
};

/// Compares names so that runs of digits count as numbers: "Block_2" < "Block_10".
bool NaturalLess(std::string_view a, std::string_view b);

}  // namespace platform
