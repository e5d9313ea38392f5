#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Material.h"

namespace platform {

class Resources;

/// Materials by resource path ("Materials/fall" finds "materials/fall.json"). A material file is a JSON object
/// {"color": "#RRGGBB", "pattern": "stripes", "texture": "textures/wood"}, every member optional; "pattern" is
/// one of "none", "stripes", "dots", "checks". Each file is read once.
class MaterialLibrary {
 public:
  explicit MaterialLibrary(Resources& resources) : resources_(resources) {}

  /// A fresh copy of the material at a resource path, for one renderer to own. Throws LoadError naming the path
  /// when there is no such material, or the file when it is broken.
  std::shared_ptr<Material> Load(std::string_view resourcePath);

 private:
  Resources& resources_;
  std::map<std::string, Material> loaded_;  // by file, so that differently cased paths share one entry
};

}  // namespace platform
