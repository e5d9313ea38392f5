/*
 * Copies the fog fields of a scene file into the scene once, at creation; an unknown mode name
 * reads as no value.
 */
#include "platform/render/SceneFog.h"

#include "platform/scene/Scene.h"

namespace platform {

std::optional<Fog::Mode> FieldCodec<Fog::Mode>::Read(const Json& value) {
  if (!value.is_string()) return std::nullopt;
  const std::string name = value.get<std::string>();
  if (name == "linear") return Fog::Mode::kLinear;
  if (name == "exponential") return Fog::Mode::kExponential;
  if (name == "exponentialSquared") return Fog::Mode::kExponentialSquared;
  return std::nullopt;
}

void SceneFog::Describe(Fields<SceneFog>& fields) {
  fields.Field("Enabled", &SceneFog::enabled_)
      .Field("Color", &SceneFog::color_)
      .Field("Density", &SceneFog::density_)
      .Field("Mode", &SceneFog::mode_)
      .Field("Start", &SceneFog::start_)
      .Field("End", &SceneFog::end_);
}

Fog SceneFog::Settings() const {
  // Designated initialisers must follow the order in which Fog declares its members.
  return {.enabled = enabled_, .color = color_, .density = density_, .mode = mode_, .start = start_, .end = end_};
}

// Replaces the scene's whole fog, so among several of these components the one created last wins.
void SceneFog::OnCreate() { GetScene().GetFog() = Settings(); }

}  // namespace platform
