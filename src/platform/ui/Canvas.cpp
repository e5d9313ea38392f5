/*
 * Connects canvases to files, by a mode codec and two fields, and to the host's interface when
 * they are created.
 */
#include "platform/ui/Canvas.h"

#include "platform/scene/SceneHost.h"
#include "platform/ui/UiSystem.h"

namespace platform {

std::optional<CanvasMode> FieldCodec<CanvasMode>::Read(const Json& value) {
  // Tested first, since get would throw on a value that is not a string.
  if (!value.is_string()) return std::nullopt;
  const std::string name = value.get<std::string>();
  if (name == "cameraSpace") return CanvasMode::kCameraSpace;
  if (name == "overlay") return CanvasMode::kOverlay;
  return std::nullopt;
}

void Canvas::Describe(Fields<Canvas>& fields) {
  fields.Field("RenderMode", &Canvas::renderMode_).Field("SortOrder", &Canvas::sortOrder_);
}

void Canvas::OnCreate() { Host().GetUi().Add(*this); }

}  // namespace platform
