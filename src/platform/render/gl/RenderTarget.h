#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/PixelSize.h"
#include "platform/render/gl/GlApi.h"

namespace platform::gl {

/// An offscreen framebuffer of a fixed size with a depth buffer, multisampled where the driver allows, for
/// screenshots and measurements without a visible window.
class RenderTarget {
 public:
  explicit RenderTarget(PixelSize size);
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  PixelSize Size() const { return size_; }
  /// Makes later drawing go here.
  void Bind() const;
  /// What was drawn: width × height RGBA pixels, rows from the top, fully opaque.
  std::vector<std::uint8_t> ReadPixels() const;

 private:
  void Release();

  PixelSize size_;
  GLuint drawFramebuffer_ = 0;
  GLuint resolveFramebuffer_ = 0;  // a plain copy of a multisampled target, as pixels cannot be read from one
  GLuint colorBuffers_[2] = {0, 0};
  GLuint depthBuffer_ = 0;
};

/// Writes RGBA pixels (rows from the top) as a PNG file; false, with SDL's reason in `error`, when it cannot.
bool SavePng(const std::filesystem::path& file, PixelSize size, const std::vector<std::uint8_t>& rgba,
             std::string& error);

}  // namespace platform::gl
