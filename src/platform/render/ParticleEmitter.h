#pragma once

#include <glm/vec3.hpp>
#include <random>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Vec3.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ComponentRegistry.h"

namespace platform {

/// How a particle is drawn: a soft round dot facing the camera, or a streak drawn out along its motion.
enum class ParticleShape { kDot, kStreak };

/// Files name a particle shape "dot" or "streak".
template <>
struct FieldCodec<ParticleShape> {
  static constexpr const char* kExpected = "\"dot\" or \"streak\"";
  static std::optional<ParticleShape> Read(const Json& value);
};

/// A simple emitter for decoration (stars at night, wind by day): particles appear at random in a box around the
/// node, drift at a fixed velocity, fade in and out over their life and die. They live in the node's own space,
/// so an effect hung under the camera rig travels with it. Time is scaled game time: a paused game holds them.
/// Its random draws are its own, so an effect never changes the game's random sequence.
class ParticleEmitter : public Renderer {
 public:
  struct Particle {
    glm::vec3 position{0};  // in the node's space
    float age = 0;
    float lifetime = 1;
    float size = 1;
  };

  static void Describe(Fields<ParticleEmitter>& fields);

  const std::vector<Particle>& Particles() const { return particles_; }
  Color GetColor() const { return color_; }
  ParticleShape Shape() const { return shape_; }
  /// Velocity in the node's units per second.
  Vec3 Velocity() const { return velocity_; }
  /// A streak's length over its width.
  float Stretch() const { return stretch_; }
  /// Resource path of a sprite image to draw each particle with; empty for the built-in shape.
  const std::string& Sprite() const { return sprite_; }
  /// Opacity by age: a particle fades in over the first quarter of its life and out over the last quarter.
  static float Fade(const Particle& particle);

  /// Joins the visibility pass and, when asked, fills the box as if the emitter had always been running.
  void OnCreate() override;
  void OnUpdate() override;

 protected:
  Bounds LocalBounds() const override;

 private:
  void Advance(float seconds);
  void Spawn();

  float rate_ = 10;  // particles per second
  float lifetime_ = 2;
  float size_ = 0.2f;
  float sizeVariation_ = 0.5f;  // each particle's size is size × (1 ± this)
  int maxParticles_ = 200;
  Vec3 area_{10, 10, 10};
  Vec3 velocity_{0, 0, 0};
  Color color_ = Color::White();
  ParticleShape shape_ = ParticleShape::kDot;
  float stretch_ = 6;
  std::string sprite_;
  bool prewarm_ = true;
  int seed_ = 1;

  std::vector<Particle> particles_;
  std::minstd_rand random_;
  float spawnDebt_ = 0;  // particles owed to the rate and not yet spawned
};

}  // namespace platform
