#include "platform/render/gl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/Visibility.h"
#include "platform/render/gl/Shaders.h"
#include "platform/scene/EngineService.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageCover.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/UiCollect.h"

namespace platform::gl {
namespace {

// One sun, high and a little to the left, behind the viewer, and a strong ambient: bright, soft, low-poly.
const glm::vec3 kTowardsLight = glm::normalize(glm::vec3(-0.35f, 1.0f, -0.55f));
const glm::vec3 kLightColor{0.5f, 0.5f, 0.48f};
const glm::vec3 kAmbient{0.6f, 0.61f, 0.64f};

glm::vec4 ToVec4(Color color) { return {color.r, color.g, color.b, color.a}; }

// Null for a disabled animator or an identity pose too, so that such nodes can use their plain
// world matrix.
const Animator* PosedAnimator(const Node& node) {
  const Animator* animator = node.GetComponent<Animator>();
  return animator && animator->Enabled() && !animator->Pose().IsIdentity() ? animator : nullptr;
}

// Climbs to the root and multiplies the matrices on the way back down. A pose applies inside its
// node's own space, after the local matrix, and so carries the children along. Opacities multiply:
// 0.5 on a parent and 0.5 on its child leave 0.25.
glm::mat4 PosedChain(const Node& node, float& alpha) {
  glm::mat4 local = node.LocalMatrix();
  if (const Animator* animator = PosedAnimator(node)) {
    local = local * animator->Pose().Matrix();
    alpha *= animator->Pose().alpha;
  }
  return node.Parent() ? PosedChain(*node.Parent(), alpha) * local : local;
}

/// The node's world matrix with the poses of the clips playing on it and above it, and their opacity.
glm::mat4 AnimatedWorldMatrix(const Node& node, float& alpha) {
  alpha = 1;
  // The chain is multiplied out only if some node on the way up is posed; otherwise WorldMatrix()
  // serves and alpha stays 1.
  for (const Node* each = &node; each; each = each->Parent()) {
    if (PosedAnimator(*each)) return PosedChain(node, alpha);
  }
  return node.WorldMatrix();
}

glm::vec3 Transform(const glm::mat4& matrix, glm::vec3 point) { return glm::vec3(matrix * glm::vec4(point, 1)); }

/// The part `part` of a region `whole` of a texture, both in texture coordinates.
UvRect Within(const UvRect& whole, const UvRect& part) {
  // For a whole of x 0.5 and width 0.25, a part of x 0.5 and width 0.5 gives x 0.5 + 0.5 * 0.25 =
  // 0.625 and width 0.125.
  return {whole.x + part.x * whole.width, whole.y + part.y * whole.height, part.width * whole.width,
          part.height * whole.height};
}

/// The interface's sprites are the images directly in "UI/".
constexpr const char* kInterfaceSpriteFolder = "UI";

/// How many texels away a texel still shows through the texture's filtering, drawn at this many texels a pixel
/// from a texture with this many smaller levels: one texel of the level sampled, bilinearly, at level 0; smaller, the
/// two levels about the size drawn are blended, and each texel of a level spreads its level-0 texels over its width
/// and samples one of its own width further. Reckoned for a little smaller a size than asked, and a texel more.
float FilterReach(float texelsPerPixel, int levels) {
  const float level = std::ceil(std::log2(std::max(texelsPerPixel * 1.5f, 1.0f)));
  const int coarsest = level < static_cast<float>(levels) ? static_cast<int>(level) : levels;
  return static_cast<float>(2 << coarsest) + 1;
}

}  // namespace

struct GlRenderer::View {
  glm::mat4 viewProjection;
  glm::vec3 position;
  glm::vec3 right;  // the camera's axes in the world, for particles that face it
  glm::vec3 up;

  // Straight distance to the camera rather than depth along its axis, so turning the camera in
  // place does not change the order.
  float Depth(glm::vec3 point) const { return glm::distance(point, position); }
};

GlRenderer::GlRenderer(const Resources& resources, const ProgramCache* programs, Shading shading)
    : shading_(shading),
      lit_("lit", kLitVertexShader, shading == Shading::kLook ? kLitFragmentShader : kOverdrawFragmentShader,
           shading == Shading::kLook ? programs : nullptr),
      flat_("flat", kFlatVertexShader, shading == Shading::kLook ? kFlatFragmentShader : kOverdrawFragmentShader,
            shading == Shading::kLook ? programs : nullptr),
      textures_(resources),
      atlas_(resources, kInterfaceSpriteFolder) {}

GlRenderer::~GlRenderer() = default;

void GlRenderer::Prepare(Scene& scene, PixelSize size) {
  std::vector<Renderer*> renderers;
  scene.Root().GetComponentsInChildren(renderers, true);
  for (const Renderer* renderer : renderers) {
    for (const auto& material : renderer->Materials()) {
      if (material) textures_.Get(material->texture);
    }
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(renderer)) textures_.Get(sprite->Sprite());
    if (const auto* emitter = dynamic_cast<const ParticleEmitter*>(renderer)) textures_.Get(emitter->Sprite());
  }
  std::vector<Image*> images;
  scene.Root().GetComponentsInChildren(images, true);
  for (const Image* image : images) {
    if (!atlas_.Sprite(image->Sprite())) textures_.Get(image->Sprite());
  }
  std::vector<RawImage*> rawImages;
  scene.Root().GetComponentsInChildren(rawImages, true);
  for (const RawImage* image : rawImages) {
    if (!atlas_.Sprite(image->Texture())) textures_.Get(image->Texture());
  }
  // The driver builds a program's machine code for each way it is drawn at the first such draw: one frame drawn
  // now and wiped has it all built before the first frame the player sees. No pass has looked at the views yet, so
  // every camera draws everything.
  std::vector<Camera*> cameras;
  scene.Root().GetComponentsInChildren(cameras);
  std::vector<Visibility::CameraView> views;
  for (Camera* camera : cameras) {
    if (camera->Enabled()) views.push_back({camera, renderers});
  }
  CollectFrame(scene, size);
  Draw(size, ui_, views);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glFinish();
}

void GlRenderer::DrawFrame(Scene& scene, PixelSize size) {
  CollectFrame(scene, size);
  Draw(size, ui_, scene.GetVisibility().Views());
}

void GlRenderer::CollectFrame(Scene& scene, PixelSize size) {
  CollectUi(scene, size, ui_);
  // What the services draw (an ad on show) covers everything, the interface too.
  for (const auto& service : scene.Host().Services()) service->DrawOverlay(size, ui_.overScene);
}

void GlRenderer::Draw(Scene& scene, PixelSize size, const UiDrawList& ui) {
  Draw(size, ui, scene.GetVisibility().Views());
}

void GlRenderer::Draw(PixelSize size, const UiDrawList& ui, const std::vector<Visibility::CameraView>& views) {
  glViewport(0, 0, size.width, size.height);
  const bool look = shading_ == Shading::kLook;
  const Color background = views.empty() || !look ? Color{0, 0, 0, 1} : views.front().camera->BackgroundColor();
  glClearColor(background.r, background.g, background.b, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (look) {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    glBlendFunc(GL_ONE, GL_ONE);
  }
  glActiveTexture(GL_TEXTURE0);
  counter_.StartFrame();

  // The backgrounds behind the scene go in after the first camera's opaque meshes, at the far plane, so that only
  // the pixels those left are drawn: the same picture as drawing them first, with much less to fill.
  if (views.empty()) DrawUi(ui.behindScene, size, UiDepth::kOverAll);
  for (std::size_t i = 0; i < views.size(); ++i) {
    if (i > 0) glClear(GL_DEPTH_BUFFER_BIT);
    DrawView(*views[i].camera, views[i].renderers, i == 0 ? &ui.behindScene : nullptr, size);
  }
  DrawUi(ui.overScene, size, UiDepth::kOverAll);
  textures_.ReleaseUnused();
  trails_.ReleaseUnused();
}

// glUniform calls write to the program in use, so the caller must have switched to this one
// already. Mode 0 means no fog; the enum's values move up by one to leave room for it.
void GlRenderer::SetFog(GlProgram& program, const Scene& scene) {
  const Fog& fog = scene.GetFog();
  glUniform1i(program.Uniform("uFogMode"), fog.enabled ? static_cast<int>(fog.mode) + 1 : 0);
  glUniform3f(program.Uniform("uFogColor"), fog.color.r, fog.color.g, fog.color.b);
  glUniform3f(program.Uniform("uFogParameters"), fog.density, fog.start, fog.end);
}

void GlRenderer::DrawView(const Camera& camera, const std::vector<Renderer*>& renderers,
                          const std::vector<UiQuad>* behind, PixelSize size) {
  const Scene& scene = camera.GetScene();
  const glm::mat4 viewMatrix = camera.ViewMatrix();
  const glm::mat4 inverseView = glm::inverse(viewMatrix);
  const View view{camera.ViewProjection(), glm::vec3(inverseView[3]), glm::vec3(inverseView[0]),
                  glm::vec3(inverseView[1])};

  UseLit(view, scene);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  Blend(false);
  glFrontFace(GL_CW);

  batch_.Clear();
  seeThrough_.clear();
  const double now = scene.Time();
  for (const Renderer* renderer : renderers) {
    // Found in view by the visibility pass; its callbacks may have switched it off since.
    if (!renderer->Enabled() || !renderer->GetNode().ActiveInHierarchy()) continue;
    if (const auto* mesh = renderer->As<MeshRenderer>()) {
      AddMeshOf(view, *mesh);
    } else if (const auto* sprite = renderer->As<SpriteRenderer>()) {
      AddSprite(view, *sprite);
    } else if (const auto* trail = renderer->As<TrailRenderer>()) {
      AddTrail(view, *trail, now);
    } else if (const auto* emitter = renderer->As<ParticleEmitter>()) {
      AddParticles(view, *emitter);
    }
  }

  instances_.Draw(counter_);
  if (behind && !behind->empty()) {
    DrawUi(*behind, size, UiDepth::kFarPlane);
    counter_.UseProgram(lit_.Id());  // which keeps the uniforms it was given
    glEnable(GL_DEPTH_TEST);
  }

  Blend(true);
  glDepthMask(GL_FALSE);
  std::sort(seeThrough_.begin(), seeThrough_.end(),
            [](const SeeThroughMesh& a, const SeeThroughMesh& b) { return a.depth > b.depth; });
  // Back to front, so that each blends over what lies behind it: neighbours in that order share a draw.
  for (const SeeThroughMesh& each : seeThrough_)
    AddMesh(*each.mesh, each.model, each.alpha, MeshInstances::Order::kAsAdded);
  instances_.Draw(counter_);
  counter_.UseProgram(flat_.Id());
  glUniformMatrix4fv(flat_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glUniform3fv(flat_.Uniform("uCameraPosition"), 1, glm::value_ptr(view.position));
  glUniform1i(flat_.Uniform("uTexture"), 0);
  SetFog(flat_, scene);
  DrawFlat();
  glDepthMask(GL_TRUE);
  Blend(false);
}

void GlRenderer::UseLit(const View& view, const Scene& scene) {
  counter_.UseProgram(lit_.Id());
  glUniformMatrix4fv(lit_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glUniform3fv(lit_.Uniform("uCameraPosition"), 1, glm::value_ptr(view.position));
  glUniform3fv(lit_.Uniform("uLightDirection"), 1, glm::value_ptr(kTowardsLight));
  glUniform3fv(lit_.Uniform("uLightColor"), 1, glm::value_ptr(kLightColor));
  glUniform3fv(lit_.Uniform("uAmbient"), 1, glm::value_ptr(kAmbient));
  glUniform1i(lit_.Uniform("uTexture"), 0);
  SetFog(lit_, scene);
}

void GlRenderer::AddMeshOf(const View& view, const MeshRenderer& mesh) {
  float alpha = 1;
  const glm::mat4 model = AnimatedWorldMatrix(mesh.GetNode(), alpha);
  if (alpha <= 0) return;  // wholly faded: nothing to see
  const bool seeThrough =
      alpha < 1 || std::any_of(mesh.Materials().begin(), mesh.Materials().end(),
                               [](const auto& material) { return material && material->color.a < 1; });
  if (seeThrough) {
    seeThrough_.push_back({&mesh, model, alpha, view.Depth(glm::vec3(model[3]))});
  } else {
    AddMesh(mesh, model, alpha, MeshInstances::Order::kAny);
  }
}

void GlRenderer::AddMesh(const MeshRenderer& mesh, const glm::mat4& model, float alpha, MeshInstances::Order order) {
  const Vec3 size = mesh.Size();
  const GpuMesh& gpu = meshes_.Get(mesh.Mesh(), {size.x, size.y, size.z});
  // Normals need the inverse transpose to stay perpendicular under uneven scale: where x is
  // stretched by 2, the normal's x is halved.
  MeshInstance instance{model, glm::inverseTranspose(glm::mat3(model))};
  const auto& materials = mesh.Materials();
  static const Material kPlain;
  // Each slot is added separately, since it has its own material and texture. With two materials
  // and four slots, slots 0 to 3 take materials 0, 1, 1 and 1.
  for (std::size_t slot = 0; slot < gpu.slots.size(); ++slot) {
    // A list shorter than the mesh's slots paints the remaining slots with its last material.
    const Material* material = materials.empty() ? &kPlain : materials[std::min(slot, materials.size() - 1)].get();
    if (!material) material = &kPlain;
    instance.color = {material->color.r, material->color.g, material->color.b, material->color.a * alpha};
    instance.pattern = static_cast<float>(material->pattern);
    instances_.Add(gpu, slot, textures_.Get(material->texture), instance, order);
  }
}

void GlRenderer::AddSprite(const View& view, const SpriteRenderer& sprite) {
  float alpha = 1;
  const glm::mat4 model = AnimatedWorldMatrix(sprite.GetNode(), alpha);
  glm::vec4 color = ToVec4(sprite.GetColor());
  color.a *= alpha;
  if (color.a <= 0) return;  // nothing to see
  const float w = sprite.Width() * 0.5f, h = sprite.Height() * 0.5f;
  batch_.Begin(textures_.Get(sprite.Sprite()), 0, view.Depth(glm::vec3(model[3])));
  batch_.AddQuad({Transform(model, {-w, h, 0}), {0, 0}, color}, {Transform(model, {w, h, 0}), {1, 0}, color},
                 {Transform(model, {w, -h, 0}), {1, 1}, color}, {Transform(model, {-w, -h, 0}), {0, 1}, color});
}

// Turns the sampled points into a ribbon facing the camera: corners() finds the two edge points
// beside each sample, and each pair of neighbouring samples becomes one quad. Fewer than two
// points make no ribbon.
void GlRenderer::AddTrail(const View& view, const TrailRenderer& trail, double now) {
  const auto& points = trails_.Sample(trail, now);
  if (points.size() < 2) return;
  const auto corners = [&](std::size_t i, glm::vec3& left, glm::vec3& right, glm::vec4& color) {
    // The direction at a point runs from the one before to the one after, which smooths the bends.
    // At the ends the point stands in for its missing neighbour: of three points, the first uses 0
    // and 1, the middle 0 and 2, the last 1 and 2.
    const glm::vec3 before = points[i == 0 ? 0 : i - 1].position;
    const glm::vec3 after = points[std::min(i + 1, points.size() - 1)].position;
    // With a Time() of 2, a point 0.5 seconds old gives t = 0.25, a quarter of the way from start
    // to end width and colour. A Time() of 0 counts as fully aged, which avoids the division.
    const float age = trail.Time() > 0 ? static_cast<float>((now - points[i].time) / trail.Time()) : 1;
    const float t = std::clamp(age, 0.0f, 1.0f);
    const float width = trail.StartWidth() + (trail.EndWidth() - trail.StartWidth()) * t;
    color = glm::mix(ToVec4(trail.StartColor()), ToVec4(trail.EndColor()), t);
    glm::vec3 side = glm::cross(after - before, view.position - points[i].position);
    const float length = glm::length(side);
    // Coincident points, or a trail seen exactly end on, give no sideways direction; the ribbon
    // narrows to nothing there instead of dividing by zero.
    side = length > 1e-6f ? side / length * (width * 0.5f) : glm::vec3(0);
    left = points[i].position - side;
    right = points[i].position + side;
  };
  batch_.Begin(textures_.White(), 0, view.Depth(points.back().position));
  glm::vec3 left0, right0;
  glm::vec4 color0;
  corners(0, left0, right0, color0);
  for (std::size_t i = 1; i < points.size(); ++i) {
    glm::vec3 left1, right1;
    glm::vec4 color1;
    corners(i, left1, right1, color1);
    batch_.AddQuad({left0, {0, 0}, color0}, {right0, {1, 0}, color0}, {right1, {1, 1}, color1},
                   {left1, {0, 1}, color1});
    // The next quad starts from this one's far edge, so the ribbon has no gaps.
    left0 = left1;
    right0 = right1;
    color0 = color1;
  }
}

void GlRenderer::AddParticles(const View& view, const ParticleEmitter& emitter) {
  if (emitter.Particles().empty()) return;
  float alpha = 1;
  const glm::mat4 model = AnimatedWorldMatrix(emitter.GetNode(), alpha);
  const float scale = glm::length(glm::vec3(model[0]));
  const Vec3 velocity = emitter.Velocity();
  const glm::vec3 along = glm::vec3(model * glm::vec4(velocity.x, velocity.y, velocity.z, 0));
  const bool streak = emitter.Shape() == ParticleShape::kStreak && glm::length(along) > 1e-6f;
  const int shape = !emitter.Sprite().empty() ? 0 : streak ? 2 : 1;
  batch_.Begin(textures_.Get(emitter.Sprite()), shape, view.Depth(glm::vec3(model[3])));
  const glm::vec4 base = ToVec4(emitter.GetColor());
  for (const ParticleEmitter::Particle& particle : emitter.Particles()) {
    const glm::vec3 center = Transform(model, particle.position);
    glm::vec3 across = view.right, lengthwise = view.up;
    float length = particle.size * scale * 0.5f;
    const float width = particle.size * scale * 0.5f;
    if (streak) {
      lengthwise = glm::normalize(along);
      const glm::vec3 side = glm::cross(lengthwise, view.position - center);
      if (glm::length(side) < 1e-6f) continue;
      across = glm::normalize(side);
      length *= emitter.Stretch();
    }
    glm::vec4 color = base;
    color.a *= ParticleEmitter::Fade(particle) * alpha;
    const glm::vec3 l = lengthwise * length, a = across * width;
    batch_.AddQuad({center - l - a, {0, 0}, color}, {center + l - a, {1, 0}, color}, {center + l + a, {1, 1}, color},
                   {center - l + a, {0, 1}, color});
  }
}

// Expects flat_ in use with its view and fog uniforms set, and blending on; only the shape changes
// from piece to piece.
void GlRenderer::DrawFlat() {
  if (batch_.Pieces().empty()) return;
  batch_.SortBackToFront();
  // Flat surfaces are seen from both sides, and a ribbon's winding changes with the view.
  glDisable(GL_CULL_FACE);
  batch_.Upload();
  for (const FlatBatch::Piece& piece : batch_.Pieces()) {
    glUniform1i(flat_.Uniform("uShape"), piece.shape);
    batch_.Draw(piece, counter_);
  }
  glBindVertexArray(0);
}

void GlRenderer::Blend(bool on) const {
  if (on || shading_ == Shading::kOverdraw) {
    glEnable(GL_BLEND);
  } else {
    glDisable(GL_BLEND);
  }
}

GlRenderer::UiSource GlRenderer::SourceOf(const UiQuad& quad, const UvRect& shown) {
  if (quad.pixels) return {textures_.Get(quad.pixels), shown};
  if (quad.texture.empty()) return {atlas_.Texture(), atlas_.White()};
  // A part outside the image would show the atlas's neighbours where its own texture repeats its edges.
  const bool inside = shown.x >= 0 && shown.y >= 0 && shown.x + shown.width <= 1 && shown.y + shown.height <= 1;
  if (const auto packed = inside ? atlas_.Sprite(quad.texture) : std::nullopt) {
    return {atlas_.Texture(), Within(packed->uv, shown)};
  }
  return {textures_.Get(quad.texture), shown};
}

bool GlRenderer::TrimToImage(const UiQuad& quad, PixelRect& rect, UvRect& shown) {
  if (!quad.pixels && quad.texture.empty()) return true;  // a plain rectangle covers all of itself
  if (!(rect.width > 0 && rect.height > 0)) return true;
  ImageCover cover;
  int levels = 0;  // the smaller levels the image's texture has
  if (quad.pixels) {
    cover = textures_.Cover(quad.pixels);
  } else if (const auto packed = atlas_.Sprite(quad.texture)) {
    cover = packed->cover;
    levels = UiAtlas::kMipmapLevels;
  } else {
    cover = textures_.Cover(quad.texture);
    levels = static_cast<int>(std::log2(std::max({cover.width, cover.height, 1})));
  }
  const float texelsPerPixel = std::max(shown.width * static_cast<float>(cover.width) / rect.width,
                                        shown.height * static_cast<float>(cover.height) / rect.height);
  return TrimToCover(rect, shown, cover, FilterReach(texelsPerPixel, levels));
}

void GlRenderer::DrawUi(const std::vector<UiQuad>& quads, PixelSize size, UiDepth depth) {
  uiBatch_.Clear();
  // In pixels, with y down; at the far plane a quad is drawn only where the depth test finds nothing nearer.
  const float z = depth == UiDepth::kFarPlane ? -1.0f : 0.0f;
  for (const UiQuad& quad : quads) {
    if (quad.color.a <= 0) continue;  // a tap catcher, a faded panel: nothing to see
    // Only over what its image shows: the clear margins of clouds, icons and lines of text cost fill and show
    // nothing.
    PixelRect r = quad.rect;
    UvRect shown = quad.uv;
    if (!TrimToImage(quad, r, shown)) continue;
    const UiSource source = SourceOf(quad, shown);
    const glm::vec4 color = ToVec4(quad.color);
    const UvRect& uv = source.uv;
    uiBatch_.Begin(source.texture, 0, 0);
    uiBatch_.AddQuad({{r.x, r.y, z}, {uv.x, uv.y}, color}, {{r.x + r.width, r.y, z}, {uv.x + uv.width, uv.y}, color},
                     {{r.x + r.width, r.y + r.height, z}, {uv.x + uv.width, uv.y + uv.height}, color},
                     {{r.x, r.y + r.height, z}, {uv.x, uv.y + uv.height}, color});
  }
  if (uiBatch_.Pieces().empty()) return;
  counter_.UseProgram(flat_.Id());
  const glm::mat4 pixels = glm::ortho(0.0f, static_cast<float>(size.width), static_cast<float>(size.height), 0.0f);
  glUniformMatrix4fv(flat_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(pixels));
  glUniform3f(flat_.Uniform("uCameraPosition"), 0, 0, 0);
  glUniform1i(flat_.Uniform("uTexture"), 0);
  glUniform1i(flat_.Uniform("uFogMode"), 0);
  glUniform1i(flat_.Uniform("uShape"), 0);
  if (depth == UiDepth::kFarPlane) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  glDisable(GL_CULL_FACE);
  Blend(true);
  uiBatch_.Upload();
  for (const FlatBatch::Piece& piece : uiBatch_.Pieces()) uiBatch_.Draw(piece, counter_);
  glBindVertexArray(0);
  Blend(false);
}

}  // namespace platform::gl
