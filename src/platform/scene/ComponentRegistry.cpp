/*
 * Looks up a component type by name, then a field in it; an unknown name gives nullptr, and the
 * first of duplicate fields wins.
 */
#include "platform/scene/ComponentRegistry.h"

namespace platform {

const FieldInfo* ComponentType::Field(std::string_view fieldName) const {
  for (const FieldInfo& field : fields) {
    if (field.name == fieldName) return &field;
  }
  return nullptr;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  const auto found = types_.find(name);
  return found == types_.end() ? nullptr : &found->second;
}

}  // namespace platform
