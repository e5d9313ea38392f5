/*
 * Turns a pair of shader sources into a linked program, either from a stored driver binary or by
 * compiling. The constructor picks the path: with a cache and a driver that offers binaries it
 * tries LinkCached first, and falls back to Build followed by StoreBinary. Compile and link
 * failures throw with the driver's log, while a cache that fails costs only a log line. All of it
 * needs a current GL context, the destructor and the uniform lookup included.
 */
#include "platform/render/gl/GlProgram.h"

#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/Log.h"

namespace platform::gl {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The reported length counts the closing zero. With no log it is 0, and the single zeroed char
  // kept then makes the result an empty string.
  std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1));
  isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
            : glGetShaderInfoLog(object, length, nullptr, log.data());
  return log.data();
}

GLuint Compile(GLenum kind, const std::string& source) {
  const GLuint shader = glCreateShader(kind);
  // GLSL wants the #version line ahead of everything else, so the sources passed in must not carry
  // their own.
  const char* parts[] = {kShaderVersionLine, source.c_str()};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // Read before the shader is deleted, as its log goes with it.
    const std::string log = InfoLog(shader, false);
    glDeleteShader(shader);
    throw std::runtime_error(std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                             " shader does not compile: " + log);
  }
  return shader;
}

// Program binaries: a desktop driver may offer them (OpenGL 4.1, or the ARB_get_program_binary extension); WebGL
// never does.
bool DriverKeepsBinaries() {
#ifdef __EMSCRIPTEN__
  return false;
#else
  // epoxy gives the version as major times ten plus minor: a 3.3 context is 33, below 41, and so
  // needs the extension.
  if (epoxy_gl_version() < 41 && !epoxy_has_gl_extension("GL_ARB_get_program_binary")) return false;
  GLint formats = 0;
  glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
  // A driver may have the calls and still offer no format, in which case nothing could be stored.
  return formats > 0;
#endif
}

std::string DriverString(GLenum name) {
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  return text ? text : "";
}

}  // namespace

GlProgram::GlProgram(std::string_view name, const std::string& vertexSource, const std::string& fragmentSource,
                     const ProgramCache* cache) {
  if (!cache || !DriverKeepsBinaries()) {
    Build(vertexSource, fragmentSource, false);
    return;
  }
  // A binary is good for the sources and the driver it came from alone.
  const std::uint64_t key =
      ProgramCache::Key({kShaderVersionLine, vertexSource, fragmentSource, DriverString(GL_VENDOR),
                         DriverString(GL_RENDERER), DriverString(GL_VERSION)});
  if (LinkCached(name, key, *cache)) return;
  Build(vertexSource, fragmentSource, true);
  StoreBinary(name, key, *cache);
}

bool GlProgram::LinkCached([[maybe_unused]] std::string_view name, [[maybe_unused]] std::uint64_t key,
                           [[maybe_unused]] const ProgramCache& cache) {
#ifdef __EMSCRIPTEN__
  return false;
#else
  const std::optional<ProgramBinary> binary = cache.Load(name, key);
  if (!binary) return false;
  program_ = glCreateProgram();
  glProgramBinary(program_, binary->format, binary->bytes.data(), static_cast<GLsizei>(binary->bytes.size()));
  GLint ok = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok) return true;
  // A driver that was updated, or a damaged file: built from the sources again, and stored anew.
  Log::Info("the kept shader program \"" + std::string(name) + "\" is refused by the driver; built from its sources");
  glDeleteProgram(program_);
  // Back to zero, so that no deleted id is left behind if the Build that follows throws.
  program_ = 0;
  return false;
#endif
}

void GlProgram::StoreBinary([[maybe_unused]] std::string_view name, [[maybe_unused]] std::uint64_t key,
                            [[maybe_unused]] const ProgramCache& cache) const {
#ifndef __EMSCRIPTEN__
  GLint length = 0;
  glGetProgramiv(program_, GL_PROGRAM_BINARY_LENGTH, &length);
  if (length <= 0) return;
  ProgramBinary binary{0, std::vector<std::uint8_t>(static_cast<std::size_t>(length))};
  GLenum format = 0;
  GLsizei written = 0;
  glGetProgramBinary(program_, length, &written, &format, binary.bytes.data());
  if (written <= 0) return;
  // Cut to what the driver wrote, so that no padding is stored with the binary.
  binary.bytes.resize(static_cast<std::size_t>(written));
  binary.format = format;
  if (!cache.Store(name, key, binary)) Log::Info("the shader cache cannot be written; programs build at each start");
#endif
}

void GlProgram::Build(const std::string& vertexSource, const std::string& fragmentSource,
                      [[maybe_unused]] bool retrievable) {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
  GLuint fragment = 0;
  try {
    fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    // The vertex shader has no owner but this function, so it is released before the error goes
    // on.
    glDeleteShader(vertex);
    throw;
  }
  program_ = glCreateProgram();
#ifndef __EMSCRIPTEN__
  // The hint takes effect at the next link, so it has to come before glLinkProgram.
  if (retrievable) glProgramParameteri(program_, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
#endif
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  // Attached shaders are only marked here; GL frees them once the program is deleted.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    const std::string log = InfoLog(program_, true);
    // A constructor that throws never runs its destructor, so the program is deleted here.
    glDeleteProgram(program_);
    throw std::runtime_error("shader program does not link: " + log);
  }
}

GlProgram::~GlProgram() { glDeleteProgram(program_); }

GLint GlProgram::Uniform(const char* name) {
  auto found = uniforms_.find(std::string_view(name));
  // A missing uniform's -1 is kept too, so the driver is asked once per name. Locations hold
  // because the program is never linked again.
  if (found == uniforms_.end()) found = uniforms_.emplace(name, glGetUniformLocation(program_, name)).first;
  return found->second;
}

}  // namespace platform::gl
