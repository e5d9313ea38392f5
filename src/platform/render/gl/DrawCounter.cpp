/*
 * Forwards program switches, texture binds and triangle draws to OpenGL and adds each to the
 * frame's figures, passing over a bind that would repeat the last one.
 */
#include "platform/render/gl/DrawCounter.h"

#include <cstddef>

namespace platform::gl {

void DrawCounter::UseProgram(GLuint program) {
  if (program == program_) return;
  program_ = program;
  glUseProgram(program);
  ++stats_.programSwitches;
}

void DrawCounter::BindTexture(GLuint texture) {
  if (texture == texture_) return;
  texture_ = texture;
  glBindTexture(GL_TEXTURE_2D, texture);
  ++stats_.textureBinds;
}

void DrawCounter::DrawElements(GLsizei indexCount, std::uint32_t firstIndex, GLsizei instances) {
  // With an element buffer bound, OpenGL reads this pointer as a byte offset: firstIndex 6 becomes
  // 6 * 4 = 24.
  const auto* offset = reinterpret_cast<const void*>(static_cast<std::size_t>(firstIndex) * sizeof(std::uint32_t));
  if (instances == 1) {
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, offset);
  } else {
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, offset, instances);
  }
  ++stats_.drawCalls;
  // 36 indices drawn 10 times count as 36 / 3 * 10 = 120 triangles, in one draw call.
  stats_.triangles += static_cast<std::uint32_t>(indexCount / 3 * instances);
}

void DrawCounter::DrawArrays(GLint first, GLsizei vertexCount) {
  glDrawArrays(GL_TRIANGLES, first, vertexCount);
  ++stats_.drawCalls;
  stats_.triangles += static_cast<std::uint32_t>(vertexCount / 3);
}

}  // namespace platform::gl
