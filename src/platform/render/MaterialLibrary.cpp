/*
 * Turns a resource path into a material: the path is resolved to a file, the file's JSON is parsed
 * on first use and kept under the file's path, and the caller gets a copy. Parsing finishes before
 * the map is touched, so a file that fails leaves no entry and is read again on the next Load.
 */
#include "platform/render/MaterialLibrary.h"

#include <optional>
#include <string>

#include "platform/OutsideFile.h"
#include "platform/resources/Resources.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/LoadError.h"

namespace platform {
namespace {

// ParseMaterial compares iterators from separate calls, so each call must return the same map.
const std::map<std::string, Material::Pattern, std::less<>>& PatternNames() {
  static const std::map<std::string, Material::Pattern, std::less<>> kNames{
      {"none", Material::Pattern::kNone},
      {"stripes", Material::Pattern::kStripes},
      {"dots", Material::Pattern::kDots},
      {"checks", Material::Pattern::kChecks},
  };
  return kNames;
}

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& problem) {
  throw LoadError(file.string() + ": " + problem);
}

Material ParseMaterial(const std::filesystem::path& file) {
  std::string error;
  const std::optional<std::string> text =
      ReadOutsideFile(file, {.maxBytes = TemplateLimits::kFileBytes, .holder = "a material"}, error);
  if (!text) Fail(file, error);
  // With exceptions turned off, bad syntax yields a discarded value, which becomes a LoadError
  // naming the file.
  const Json json = Json::parse(*text, nullptr, false);
  if (json.is_discarded()) Fail(file, "is not valid JSON");
  if (!json.is_object()) Fail(file, "a material must be an object");
  // Members the file leaves out keep these defaults, so {} gives plain white without texture or
  // pattern.
  Material material;
  for (const auto& [key, value] : json.items()) {
    if (key == "color") {
      const auto color = FieldCodec<Color>::Read(value);
      if (!color) Fail(file, std::string("\"color\": expected ") + FieldCodec<Color>::kExpected);
      material.color = *color;
    } else if (key == "texture") {
      if (!value.is_string()) Fail(file, "\"texture\": expected a resource path");
      material.texture = value.get<std::string>();
    } else if (key == "pattern") {
      // A value that is not a string takes the same path as an unknown name, since get would throw
      // the JSON library's own error.
      const auto pattern = value.is_string() ? PatternNames().find(value.get<std::string>()) : PatternNames().end();
      if (pattern == PatternNames().end()) {
        Fail(file, "\"pattern\": expected \"none\", \"stripes\", \"dots\" or \"checks\"");
      }
      material.pattern = pattern->second;
    } else {
      // A misspelt member such as "colour" stops the load instead of silently leaving the default.
      Fail(file, "unknown member \"" + key + "\"");
    }
  }
  return material;
}

}  // namespace

std::shared_ptr<Material> MaterialLibrary::Load(std::string_view resourcePath) {
  const auto file = resources_.Find(resourcePath);
  if (!file) {
    throw LoadError("no material \"" + std::string(resourcePath) + "\" under " +
                    (resources_.DataFolder() / "Resources").string());
  }
  auto loaded = loaded_.find(file->string());
  if (loaded == loaded_.end()) loaded = loaded_.emplace(file->string(), ParseMaterial(*file)).first;
  return std::make_shared<Material>(loaded->second);
}

}  // namespace platform
