#pragma once

#include <cstdint>

#include "platform/render/gl/GlApi.h"

namespace platform::gl {

/// What the renderer asked of the GPU in one frame: the figures a phone's budget is counted in.
struct DrawStats {
  std::uint32_t drawCalls = 0;
  std::uint32_t triangles = 0;
  std::uint32_t textureBinds = 0;
  std::uint32_t programSwitches = 0;

  friend bool operator==(const DrawStats&, const DrawStats&) = default;
};

/// The renderer's way to draw, bind textures and switch programs: every call goes through here and is counted.
class DrawCounter {
 public:
  /// Starts a new frame's figures.
  void StartFrame() { stats_ = {}; }
  /// The figures since StartFrame().
  const DrawStats& Stats() const { return stats_; }

  void UseProgram(GLuint program);
  void BindTexture(GLuint texture);
  /// Triangles from the bound element buffer, `instances` times.
  void DrawElements(GLsizei indexCount, std::uint32_t firstIndex, GLsizei instances = 1);
  void DrawArrays(GLint first, GLsizei vertexCount);

 private:
  DrawStats stats_;
};

}  // namespace platform::gl
