/*
 * Draws offscreen into renderbuffers and brings the result back as plain RGBA bytes. Drawing goes
 * to a framebuffer with colour and depth; ReadPixels resolves its colour into a second,
 * single-sampled one and reads that. Call Bind before drawing, and again after ReadPixels, which
 * leaves the default framebuffer bound. SavePng stands apart and takes pixels in the layout
 * ReadPixels returns.
 */
#include "platform/render/gl/RenderTarget.h"

#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

namespace platform::gl {
namespace {

constexpr GLint kWantedSamples = 4;

GLuint Renderbuffer(GLenum format, GLint samples, PixelSize size) {
  GLuint buffer = 0;
  glGenRenderbuffers(1, &buffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  // With 0 samples this is ordinary single-sampled storage, which the resolve buffer relies on.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.width, size.height);
  return buffer;
}

}  // namespace

RenderTarget::RenderTarget(PixelSize size) : size_(size) {
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // A driver limit of 2 gives 2 samples. Colour and depth share the number, since a framebuffer
  // with mixed sample counts is incomplete.
  const GLint samples = std::min(kWantedSamples, maxSamples);
  glGenFramebuffers(1, &drawFramebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
  colorBuffers_[0] = Renderbuffer(GL_RGBA8, samples, size);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffers_[0]);
  depthBuffer_ = Renderbuffer(GL_DEPTH_COMPONENT24, samples, size);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glGenFramebuffers(1, &resolveFramebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer_);
  colorBuffers_[1] = Renderbuffer(GL_RGBA8, 0, size);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffers_[1]);
  const bool resolveComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete || !resolveComplete) {
    // The destructor does not run for an object whose constructor throws, so the names are freed
    // here.
    Release();
    throw std::runtime_error("the driver refuses an offscreen framebuffer");
  }
}

RenderTarget::~RenderTarget() { Release(); }

// OpenGL ignores deletion of the name 0, so zeroing the names makes a second call harmless.
void RenderTarget::Release() {
  glDeleteFramebuffers(1, &drawFramebuffer_);
  glDeleteFramebuffers(1, &resolveFramebuffer_);
  glDeleteRenderbuffers(2, colorBuffers_);
  glDeleteRenderbuffers(1, &depthBuffer_);
  drawFramebuffer_ = resolveFramebuffer_ = depthBuffer_ = colorBuffers_[0] = colorBuffers_[1] = 0;
}

void RenderTarget::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_); }

std::vector<std::uint8_t> RenderTarget::ReadPixels() const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFramebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer_);
  // Both rectangles are the same size because a multisampled blit cannot scale.
  glBlitFramebuffer(0, 0, size_.width, size_.height, 0, 0, size_.width, size_.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFramebuffer_);
  const auto rowBytes = static_cast<std::size_t>(size_.width) * 4;
  std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(size_.height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size_.width, size_.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // OpenGL counts rows from the bottom; images count them from the top.
  std::vector<std::uint8_t> pixels(bottomUp.size());
  for (int row = 0; row < size_.height; ++row) {
    // With a height of 3, row 0 of the result comes from row 2 of what was read.
    const auto from = bottomUp.begin() + static_cast<std::ptrdiff_t>((size_.height - 1 - row) * rowBytes);
    std::copy(from, from + static_cast<std::ptrdiff_t>(rowBytes),
              pixels.begin() + static_cast<std::ptrdiff_t>(row * rowBytes));
  }
  // Blending may leave any alpha in the target, which would make parts of a saved picture
  // see-through.
  for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  return pixels;
}

bool SavePng(const std::filesystem::path& file, PixelSize size, const std::vector<std::uint8_t>& rgba,
             std::string& error) {
  // The surface borrows the pixels without copying them, so they must outlive it; saving only
  // reads them, hence the const_cast.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), size.width,
                                                            size.height, 32, size.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    error = SDL_GetError();
    return false;
  }
  const bool saved = IMG_SavePNG(surface, file.string().c_str()) == 0;
  if (!saved) error = IMG_GetError();
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace platform::gl
