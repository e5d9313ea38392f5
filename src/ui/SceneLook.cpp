#include "ui/SceneLook.h"

void SceneLook::Describe(platform::Fields<SceneLook>& fields) {
  fields.Field("caption", &SceneLook::caption).Field("isNight", &SceneLook::isNight);
}
