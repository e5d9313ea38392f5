/*
 * Maps the stored names "caption" and "isNight" onto the private members.
 */
#include "ui/SceneLook.h"

void SceneLook::Describe(platform::Fields<SceneLook>& fields) {
  fields.Field("caption", &SceneLook::caption_).Field("isNight", &SceneLook::isNight_);
}
