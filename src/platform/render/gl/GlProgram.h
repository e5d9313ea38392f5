#pragma once

#include <map>
#include <string>

#include "platform/render/gl/GlApi.h"

namespace platform::gl {

/// A linked shader program and its uniform locations, looked up once by name.
class GlProgram {
 public:
  /// Compiles and links; throws std::runtime_error with the driver's log when either fails.
  GlProgram(const std::string& vertexSource, const std::string& fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  GLuint Id() const { return program_; }
  /// The location of a uniform; -1 (ignored by glUniform*) when the program does not use it.
  GLint Uniform(const char* name);

 private:
  GLuint program_ = 0;
  std::map<std::string, GLint, std::less<>> uniforms_;
};

}  // namespace platform::gl
