#pragma once

namespace platform::gl {

/// Lit meshes: directional light and ambient, material colour and texture, printed patterns, fog.
extern const char* const kLitVertexShader;
extern const char* const kLitFragmentShader;
/// Everything drawn without light: sprites, trails, particles and the interface, with optional fog.
extern const char* const kFlatVertexShader;
extern const char* const kFlatFragmentShader;
/// The overdraw view: every fragment, kept or discarded by the look's shaders, adds one step of grey.
extern const char* const kOverdrawFragmentShader;

}  // namespace platform::gl
