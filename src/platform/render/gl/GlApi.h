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

}  // namespace platform::gl
