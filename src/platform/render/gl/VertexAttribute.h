#pragma once

#include <cstddef>

#include "platform/render/gl/GlApi.h"

namespace platform::gl {

/// Enables vertex attribute `index` of the bound vertex array as `components` floats at `offset` bytes into each
/// vertex of type `Vertex`, read from the bound array buffer.
template <typename Vertex>
void FloatAttribute(GLuint index, GLint components, std::size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

}  // namespace platform::gl
