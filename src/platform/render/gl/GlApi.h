#pragma once

// OpenGL as each build has it: OpenGL 3.3 core through libepoxy on the desktop, the browser's WebGL 2 (OpenGL ES
// 3.0) on the web. The renderer keeps to what both have, so only the context asked for and the shaders' first line
// differ.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace platform::gl {

/// The context the window asks for.
struct ContextVersion {
  int major;
  int minor;
  bool es;  // OpenGL ES rather than the desktop's core profile
};

#ifdef __EMSCRIPTEN__
inline constexpr ContextVersion kContextVersion{3, 0, true};
inline constexpr const char* kShaderVersionLine = "#version 300 es\n";
#else
inline constexpr ContextVersion kContextVersion{3, 3, false};
inline constexpr const char* kShaderVersionLine = "#version 330 core\n";
#endif

/// Puts back the 2D texture bound when it was made, for uploads in the middle of a frame's drawing: the renderer
/// does not bind again what it knows to be bound.
class KeepTextureBinding {
 public:
  KeepTextureBinding() { glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound_); }
  ~KeepTextureBinding() { glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound_)); }
  KeepTextureBinding(const KeepTextureBinding&) = delete;
  KeepTextureBinding& operator=(const KeepTextureBinding&) = delete;

 private:
  GLint bound_ = 0;
};

}  // namespace platform::gl
