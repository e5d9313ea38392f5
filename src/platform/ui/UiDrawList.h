#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Color.h"

namespace platform {

/// Pixels made at run time (a line of text, say), handed to the renderer to upload. `version` grows whenever the
/// pixels change, so the renderer knows when its copy is stale.
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width × height × 4, rows from the top
  std::uint64_t version = 0;
};

/// A screen rectangle in pixels: origin at the top left, y growing downwards.
struct PixelRect {
  float x = 0, y = 0, width = 0, height = 0;
};

/// The part of a texture a quad shows, in texture coordinates from the texture's top left (0…1).
struct UvRect {
  float x = 0, y = 0, width = 1, height = 1;

  friend constexpr bool operator==(const UvRect&, const UvRect&) = default;
};

/// One rectangle of the interface, drawn as a textured quad tinted by `color`.
struct UiQuad {
  PixelRect rect;
  Color color = Color::White();
  /// Resource path of an image under Resources ("UI/button"), or empty.
  std::string texture;
  /// Pixels made at run time; used when set, instead of `texture`.
  std::shared_ptr<const PixelImage> pixels;
  /// The part of the image stretched over `rect`.
  UvRect uv;
};

/// Everything the interface draws this frame, each list back to front: the camera-space canvases between the
/// camera's clear and the 3D view (full-screen backgrounds), the overlay canvases over the 3D view.
struct UiDrawList {
  std::vector<UiQuad> behindScene;
  std::vector<UiQuad> overScene;
};

}  // namespace platform
