/*
 * Holds the GLSL texts for two looks, lit and flat, and a fragment shader that counts overdraw.
 * Both vertex shaders start with the shared fog function, joined on as a string literal, and hand
 * its result on as vFogKeep; their fragment shaders mix towards uFogColor by it. The out variables
 * of a vertex shader must match the in variables of its fragment shader in name and type. None of
 * the texts has a #version line, which GLSL wants ahead of everything else.
 */
#include "platform/render/gl/Shaders.h"

namespace platform::gl {

// Written for GLSL 3.30 and GLSL ES 3.00 alike: explicit precision, no features ES lacks. The fog's share changes
// little across a triangle, so it is worked out at the corners and only blended in at each pixel. (Light is not:
// at the corners it would show on the rounded platforms' edges.)
#define HOPWAY_FOG_KEEP                                                                            \
  "uniform int uFogMode;  // 0 off, 1 linear, 2 exponential, 3 exponential squared\n"              \
  "uniform vec3 uFogParameters;  // density, start, end\n"                                         \
  "// How much of a colour the fog leaves at a distance.\n"                                        \
  "float FogKeep(float distance) {\n"                                                              \
  "  if (uFogMode == 0) return 1.0;\n"                                                             \
  "  float keep;\n"                                                                                \
  "  if (uFogMode == 1) {\n"                                                                       \
  "    keep = (uFogParameters.z - distance) / max(uFogParameters.z - uFogParameters.y, 0.0001);\n" \
  "  } else if (uFogMode == 2) {\n"                                                                \
  "    keep = exp(-uFogParameters.x * distance);\n"                                                \
  "  } else {\n"                                                                                   \
  "    float d = uFogParameters.x * distance;\n"                                                   \
  "    keep = exp(-d * d);\n"                                                                      \
  "  }\n"                                                                                          \
  "  return clamp(keep, 0.0, 1.0);\n"                                                              \
  "}\n"

const char* const kLitVertexShader = HOPWAY_FOG_KEEP R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec2 aPattern;
// Per copy of the mesh: drawn instanced.
layout(location = 4) in mat4 aModel;
layout(location = 8) in mat3 aNormalMatrix;
layout(location = 11) in vec4 aColor;
layout(location = 12) in float aPatternKind;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
out vec3 vNormal;
out vec2 vUv;
out vec2 vPattern;
out float vFogKeep;
flat out vec4 vColor;
flat out int vPatternKind;
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vNormal = aNormalMatrix * aNormal;
  vUv = aUv;
  vPattern = aPattern;
  vColor = aColor;
  vPatternKind = int(aPatternKind + 0.5);
  vFogKeep = FogKeep(length(world.xyz - uCameraPosition));
  gl_Position = uViewProjection * world;
}
)";

const char* const kLitFragmentShader = R"(
precision highp float;
in vec2 vUv;
in vec2 vPattern;
in vec3 vNormal;
in float vFogKeep;
flat in vec4 vColor;
flat in int vPatternKind;  // 0 none, 1 stripes, 2 dots, 3 checks
uniform sampler2D uTexture;
uniform vec3 uLightDirection;  // towards the light
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
out vec4 fragColor;

// A square wave of period 1 with edges softened over one pixel.
float Band(float x) {
  float width = max(fwidth(x), 0.0001);
  float wave = abs(fract(x) - 0.5) * 2.0;
  return smoothstep(0.5 - width, 0.5 + width, wave);
}

// How much of the pattern's second shade a point takes; patterns are sized in the mesh's units.
float PatternMask(vec2 p) {
  if (vPatternKind == 1) return Band((p.x + p.y) / 1.2);
  if (vPatternKind == 3) {
    float a = Band(p.x / 2.4 + 0.25);
    float b = Band(p.y / 2.4 + 0.25);
    return a + b - 2.0 * a * b;
  }
  if (vPatternKind == 2) {
    vec2 cell = fract(p / 1.2) - 0.5;
    float distance = length(cell);
    float width = max(fwidth(distance), 0.0001);
    return 1.0 - smoothstep(0.26 - width, 0.26 + width, distance);
  }
  return 0.0;
}

void main() {
  vec4 base = vColor * texture(uTexture, vUv);
  float mask = PatternMask(vPattern);
  vec3 second = vPatternKind == 2 ? mix(base.rgb, vec3(1.0), 0.65) : base.rgb * 0.68;
  vec3 albedo = mix(base.rgb, second, mask);
  vec3 normal = normalize(vNormal) * (gl_FrontFacing ? 1.0 : -1.0);
  vec3 light = uAmbient + uLightColor * max(dot(normal, uLightDirection), 0.0);
  fragColor = vec4(mix(uFogColor, albedo * light, vFogKeep), base.a);
}
)";

// Positions are taken as world space already, with no model matrix, so the fog distance is
// measured from aPosition directly.
const char* const kFlatVertexShader = HOPWAY_FOG_KEEP R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
out vec2 vUv;
out vec4 vColor;
out float vFogKeep;
void main() {
  vUv = aUv;
  vColor = aColor;
  vFogKeep = FogKeep(length(aPosition - uCameraPosition));
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The shapes map vUv from 0..1 to -1..1 around the middle. For a dot at vUv (0.8, 0.5) the
// distance is 0.6, halfway between 0.2 and 1.0, so alpha is halved. Nearly invisible fragments are
// discarded so that they cannot write depth either.
const char* const kFlatFragmentShader = R"(
precision highp float;
in vec2 vUv;
in vec4 vColor;
in float vFogKeep;
uniform sampler2D uTexture;
uniform vec3 uFogColor;
uniform int uShape;  // 0 the texture, 1 a soft round dot, 2 a streak fading at both ends
out vec4 fragColor;
void main() {
  vec4 color = vColor * texture(uTexture, vUv);
  if (uShape == 1) {
    color.a *= 1.0 - smoothstep(0.2, 1.0, length(vUv * 2.0 - 1.0));
  } else if (uShape == 2) {
    vec2 p = vUv * 2.0 - 1.0;
    color.a *= (1.0 - p.x * p.x) * (1.0 - smoothstep(0.3, 1.0, abs(p.y)));
  }
  if (color.a <= 0.002) discard;
  fragColor = vec4(mix(uFogColor, color.rgb, vFogKeep), color.a);
}
)";

// One step of an 8-bit channel is 1/255, so under additive blending a pixel's red value is its
// number of fragments, up to 255; CountOverdraw reads it that way. It takes no inputs, so it links
// with either vertex shader.
const char* const kOverdrawFragmentShader = R"(
precision mediump float;
out vec4 fragColor;
void main() { fragColor = vec4(vec3(1.0 / 255.0), 1.0); }
)";

#undef HOPWAY_FOG_KEEP

}  // namespace platform::gl
