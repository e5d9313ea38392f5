#pragma once

#include <memory>
#include <vector>

#include "platform/PixelSize.h"
#include "platform/render/Visibility.h"
#include "platform/render/gl/DrawCounter.h"
#include "platform/render/gl/FlatBatch.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/MeshCache.h"
#include "platform/render/gl/MeshInstances.h"
#include "platform/render/gl/ProgramCache.h"
#include "platform/render/gl/TextureCache.h"
#include "platform/render/gl/TrailHistory.h"
#include "platform/render/gl/UiAtlas.h"
#include "platform/ui/UiDrawList.h"

namespace platform {
class Camera;
class MeshRenderer;
class ParticleEmitter;
class Renderer;
class SpriteRenderer;
class TrailRenderer;
}  // namespace platform

namespace platform::gl {

/// Draws a scene with OpenGL into whatever framebuffer is bound: each camera's view as the scene's visibility pass
/// found it, over the first camera's background colour: lit meshes, then sprites, trails and particles blended back
/// to front, with the scene's fog; the interface's camera-space quads go between the clear and the scene, its overlay
/// quads on top. Needs a current OpenGL 3.3 context for its whole life.
class GlRenderer {
 public:
  /// How fragments are coloured: as the game looks, or each adding one step (1/255) of grey to what is there, the
  /// depth test working as in the look, so that a pixel's value counts the fragments drawn on it (the overdraw view).
  enum class Shading { kLook, kOverdraw };

  /// Throws std::runtime_error when the shaders do not build. With `programs`, linked shaders are taken from and
  /// kept in that cache.
  explicit GlRenderer(const Resources& resources, const ProgramCache* programs = nullptr,
                      Shading shading = Shading::kLook);
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  /// Before a scene's first frame: loads (and mipmaps) every image the scene names, and draws it once into the bound
  /// framebuffer, wiped after, so that the first frame finds every texture and shader ready.
  void Prepare(Scene& scene, PixelSize size);
  /// Draws the scene and the interface it shows this frame, with the panel of an ad on show over all of it.
  void DrawFrame(Scene& scene, PixelSize size);
  /// Draws the scene with a given interface.
  void Draw(Scene& scene, PixelSize size, const UiDrawList& ui);
  /// What the last frame drawn asked of the GPU.
  const DrawStats& LastFrameStats() const { return counter_.Stats(); }

 private:
  struct View;
  struct SeeThroughMesh {
    const MeshRenderer* mesh;
    glm::mat4 model;
    float alpha;
    float depth;
  };

  /// The interface of the frame, the ad on show over all of it, into ui_.
  void CollectFrame(Scene& scene, PixelSize size);
  void Draw(PixelSize size, const UiDrawList& ui, const std::vector<Visibility::CameraView>& views);
  /// The camera's view: its opaque meshes, then what lies `behind` the scene (if given) wherever they left the
  /// screen empty, then what is seen through and blended.
  void DrawView(const Camera& camera, const std::vector<Renderer*>& renderers, const std::vector<UiQuad>* behind,
                PixelSize size);
  void UseLit(const View& view, const Scene& scene);
  /// A mesh in view, among the opaque ones or those seen through.
  void AddMeshOf(const View& view, const MeshRenderer& mesh);
  /// Blends what follows over what is drawn, or writes it as it is; the overdraw view always adds.
  void Blend(bool on) const;
  void SetFog(GlProgram& program, const Scene& scene);
  /// Every material slot of the mesh, to be drawn with the pass's other copies of it.
  void AddMesh(const MeshRenderer& mesh, const glm::mat4& model, float alpha, MeshInstances::Order order);
  void AddSprite(const View& view, const SpriteRenderer& sprite);
  void AddTrail(const View& view, const TrailRenderer& trail, double now);
  void AddParticles(const View& view, const ParticleEmitter& emitter);
  void DrawFlat();
  struct UiSource {
    GLuint texture;
    UvRect uv;
  };
  /// Where the part `shown` of a quad's image comes from: the atlas wherever it holds it, so that neighbours share
  /// one draw.
  UiSource SourceOf(const UiQuad& quad, const UvRect& shown);
  /// Cuts the quad's rectangle and the part of its image it shows to what of the image can show there, filtering
  /// and all (see ImageCover). False when nothing can.
  bool TrimToImage(const UiQuad& quad, PixelRect& rect, UvRect& shown);
  /// Over everything drawn so far, or at the far plane: only where nothing nearer was drawn.
  enum class UiDepth { kOverAll, kFarPlane };
  void DrawUi(const std::vector<UiQuad>& quads, PixelSize size, UiDepth depth);

  Shading shading_;
  DrawCounter counter_;
  GlProgram lit_;
  GlProgram flat_;
  MeshCache meshes_;
  TextureCache textures_;
  UiAtlas atlas_;
  TrailHistory trails_;
  FlatBatch batch_;    // the scene's sprites, trails and particles
  FlatBatch uiBatch_;  // the interface's quads, drawn between the scene's passes
  MeshInstances instances_;
  // Kept from frame to frame for their storage.
  std::vector<SeeThroughMesh> seeThrough_;
  UiDrawList ui_;
};

}  // namespace platform::gl
