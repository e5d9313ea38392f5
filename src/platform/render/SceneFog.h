#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fog.h"

namespace platform {

/// Files name a fog mode "linear", "exponential" or "exponentialSquared".
template <>
struct FieldCodec<Fog::Mode> {
  static constexpr const char* kExpected = "\"linear\", \"exponential\" or \"exponentialSquared\"";
  static std::optional<Fog::Mode> Read(const Json& value);
};

/// The fog a scene file starts with: when created, it sets the scene's fog to its fields. The game may change the
/// scene's fog afterwards (the theme switch does); this component does not hold on to it.
class SceneFog : public Component {
 public:
  static void Describe(Fields<SceneFog>& fields);

  /// The fog the scene gets: on unless the file says otherwise, with the file's colour, density and mode.
  Fog Settings() const;

  void OnCreate() override;

 private:
  bool enabled_ = true;
  Color color_ = Fog{}.color;
  float density_ = Fog{}.density;
  Fog::Mode mode_ = Fog{}.mode;
  float start_ = Fog{}.start;
  float end_ = Fog{}.end;
};

}  // namespace platform
