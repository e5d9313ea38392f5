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

/// The renderer's way to draw, bind textures and switch programs: every call goes through here and is counted. A
/// texture or program that is bound already is not bound again (so whatever else binds a texture must put back
/// the one it found: KeepTextureBinding).
class DrawCounter {
 public:
  /// Starts a new frame's figures; what was bound before is not taken for granted.
  void StartFrame() {
    stats_ = {};
    texture_ = program_ = kUnknown;
  }
  /// The figures since StartFrame().
  const DrawStats& Stats() const { return stats_; }

  void UseProgram(GLuint program);
  void BindTexture(GLuint texture);
  /// Triangles from the bound element buffer, `instances` times.
  void DrawElements(GLsizei indexCount, std::uint32_t firstIndex, GLsizei instances = 1);
  void DrawArrays(GLint first, GLsizei vertexCount);

 private:
  static constexpr GLuint kUnknown = ~GLuint{0};

  DrawStats stats_;
  GLuint texture_ = kUnknown;
  GLuint program_ = kUnknown;
};

}  // namespace platform::gl
