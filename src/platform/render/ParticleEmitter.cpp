/*
 * Simulates particles drifting through a box. Each update ages and moves the living ones, drops
 * those past their lifetime, then spawns as many as the rate has run up; a prewarmed emitter runs
 * the same steps at creation. The bounds are worked out from the fields, not from the living
 * particles, so they hold still while the particles move.
 */
#include "platform/render/ParticleEmitter.h"

#include <algorithm>
#include <glm/common.hpp>

#include "platform/scene/Scene.h"

namespace platform {

std::optional<ParticleShape> FieldCodec<ParticleShape>::Read(const Json& value) {
  if (!value.is_string()) return std::nullopt;
  const std::string name = value.get<std::string>();
  if (name == "dot") return ParticleShape::kDot;
  if (name == "streak") return ParticleShape::kStreak;
  return std::nullopt;
}

void ParticleEmitter::Describe(Fields<ParticleEmitter>& fields) {
  fields.Field("Rate", &ParticleEmitter::rate_)
      .Field("Lifetime", &ParticleEmitter::lifetime_)
      .Field("Size", &ParticleEmitter::size_)
      .Field("SizeVariation", &ParticleEmitter::sizeVariation_)
      .Field("MaxParticles", &ParticleEmitter::maxParticles_)
      .Field("Area", &ParticleEmitter::area_)
      .Field("Velocity", &ParticleEmitter::velocity_)
      .Field("Color", &ParticleEmitter::color_)
      .Field("Shape", &ParticleEmitter::shape_)
      .Field("Stretch", &ParticleEmitter::stretch_)
      .Field("Sprite", &ParticleEmitter::sprite_)
      .Field("Prewarm", &ParticleEmitter::prewarm_)
      .Field("Seed", &ParticleEmitter::seed_);
}

float ParticleEmitter::Fade(const Particle& particle) {
  // With a lifetime of 2, an age of 0.25 gives t = 0.125 and an opacity of 0.5. A lifetime of zero
  // counts as already over and gives 0.
  const float t = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
  return std::clamp(std::min(t, 1 - t) * 4, 0.0f, 1.0f);
}

void ParticleEmitter::OnCreate() {
  Renderer::OnCreate();
  // Seeded before the prewarm, whose draws must follow from the seed.
  random_.seed(static_cast<std::uint32_t>(seed_));
  if (!prewarm_) return;
  // Steps of a tenth of a second are fine enough for particles that only drift.
  for (float time = 0; time < lifetime_; time += 0.1f) Advance(0.1f);
}

void ParticleEmitter::OnUpdate() { Advance(GetScene().DeltaTime()); }

void ParticleEmitter::Advance(float seconds) {
  if (seconds <= 0) return;
  const glm::vec3 move = glm::vec3(velocity_.x, velocity_.y, velocity_.z) * seconds;
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.position += move;
  }
  // The dead go before new ones spawn, so that their places count as free against the maximum.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  // The fraction left over carries on: at 10 per second, steps of 0.016 seconds add 0.16 each, so
  // the first particle comes on the seventh step and 0.12 stays owed.
  spawnDebt_ += rate_ * seconds;
  for (; spawnDebt_ >= 1; spawnDebt_ -= 1) Spawn();
}

void ParticleEmitter::Spawn() {
  // Advance pays off the debt even when this skips, so no burst follows once places come free.
  if (static_cast<int>(particles_.size()) >= maxParticles_) return;
  std::uniform_real_distribution<float> unit(-0.5f, 0.5f);
  Particle particle;
  particle.position = {unit(random_) * area_.x, unit(random_) * area_.y, unit(random_) * area_.z};
  // The draw reaches half a unit either way, so a lifetime of 2 comes out between 1.6 and 2.4.
  particle.lifetime = lifetime_ * (1 + unit(random_) * 0.4f);
  particle.size = size_ * (1 + unit(random_) * 2 * sizeVariation_);
  particles_.push_back(particle);
}

Bounds ParticleEmitter::LocalBounds() const {
  // The 1.2 matches the longest lifetime Spawn can draw. LocalBounds doubles the travel because
  // the box is centred on the node while the drift goes one way.
  const glm::vec3 travel = glm::abs(glm::vec3(velocity_.x, velocity_.y, velocity_.z)) * lifetime_ * 1.2f;
  const glm::vec3 margin(size_ * (1 + sizeVariation_) * std::max(stretch_, 1.0f));
  return Bounds::FromCenterSize(glm::vec3(0), glm::vec3(area_.x, area_.y, area_.z) + travel * 2.0f + margin);
}

}  // namespace platform
