#pragma once

#include <map>
#include <string>

#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/ProgramCache.h"

namespace platform::gl {

/// A linked shader program and its uniform locations, looked up once by name.
class GlProgram {
 public:
  /// Compiles and links; throws std::runtime_error with the driver's log when either fails. With a cache, first
  /// takes the binary stored under `name` for these sources and this driver, when the driver still takes it, and
  /// stores a freshly linked one.
  GlProgram(std::string_view name, const std::string& vertexSource, const std::string& fragmentSource,
            const ProgramCache* cache = nullptr);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  GLuint Id() const { return program_; }
  /// The location of a uniform; -1 (ignored by glUniform*) when the program does not use it.
  GLint Uniform(const char* name);

 private:
  /// Links from the cache; false, and nothing made, when it has no binary that the driver takes.
  bool LinkCached(std::string_view name, std::uint64_t key, const ProgramCache& cache);
  void Build(const std::string& vertexSource, const std::string& fragmentSource, bool retrievable);
  void StoreBinary(std::string_view name, std::uint64_t key, const ProgramCache& cache) const;

  GLuint program_ = 0;
  std::map<std::string, GLint, std::less<>> uniforms_;
};

}  // namespace platform::gl
