/*
 * Checks how many particles an emitter keeps alive, how they move and age with game time, and that
 * its randomness is its own. Emitters are instantiated from templates in the fixture folder, and
 * the tests look at the live particle list, mostly after running frames of 0.1 s.
 */
#include <gtest/gtest.h>

#include <glm/common.hpp>

#include "platform/render/ParticleEmitter.h"
#include "support/EngineFixture.h"

using platform::ParticleEmitter;

namespace {

class ParticleEmitterTest : public testing::Test {
 protected:
  ParticleEmitter& Emitter(const std::string& name) {
    return *scene.Instantiate(*fixture.GetEngine().GetResources().LoadTemplate("templates/" + name), scene.Root())
                .GetComponent<ParticleEmitter>();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) fixture.Frame(scene, 0.1f);
  }

  testing_support::EngineFixture fixture{std::filesystem::path(HOPWAY_TEST_DATA) / "platform/render/fixtures"};
  platform::Scene& scene = fixture.EmptyScene();
};

TEST_F(ParticleEmitterTest, PrewarmedEmitterIsFullAtOnceAndStaysNearItsRate) {
  ParticleEmitter& stars = Emitter("Stars");  // 20 a second for 2 s, prewarmed
  EXPECT_NEAR(stars.Particles().size(), 40u, 12u);
  // 5 s is longer than the 2 s a star lives, so the count now rests on newly emitted ones; 20 × 2
  // = 40, give or take 12.
  Frames(50);
  EXPECT_NEAR(stars.Particles().size(), 40u, 12u);
  for (const auto& particle : stars.Particles()) {
    EXPECT_LE(glm::abs(particle.position.x), 5.0f);  // the area is 10 wide and the stars stand still
    EXPECT_LT(particle.age, particle.lifetime);
    EXPECT_GE(ParticleEmitter::Fade(particle), 0);
    EXPECT_LE(ParticleEmitter::Fade(particle), 1);
  }
}

TEST_F(ParticleEmitterTest, ParticlesDriftWithTheVelocityAndStopWhileThePauseLasts) {
  ParticleEmitter& wind = Emitter("Wind");  // not prewarmed, moving 10 a second along -x, at most 5 particles
  EXPECT_TRUE(wind.Particles().empty());
  Frames(10);
  // One second is enough to reach the cap. The assertion ends the test before front() could be
  // called on an empty list.
  ASSERT_EQ(wind.Particles().size(), 5u);
  const float x = wind.Particles().front().position.x;
  fixture.GetEngine().SetTimeScale(0);
  Frames(10);
  EXPECT_FLOAT_EQ(wind.Particles().front().position.x, x);
  fixture.GetEngine().SetTimeScale(1);
  // 0.1 s at 10 a second along -x moves a particle by -1, provided front() is still the same one.
  Frames(1);
  EXPECT_NEAR(wind.Particles().front().position.x, x - 1, 1e-4f);
}

TEST_F(ParticleEmitterTest, EmittersWithTheSameSeedAgreeAndLeaveTheGamesRandomAlone) {
  // Drawn before the first engine has an emitter, while the second engine draws its first value
  // after making one; equal values show that emitting took none. It also puts the two random
  // sources at different points, so matching stars cannot come from them.
  const float before = fixture.GetEngine().GetRandom().Value();
  testing_support::EngineFixture other{std::filesystem::path(HOPWAY_TEST_DATA) / "platform/render/fixtures"};
  platform::Scene& otherScene = other.EmptyScene();
  const auto& a = Emitter("Stars").Particles();
  const auto& b =
      otherScene.Instantiate(*other.GetEngine().GetResources().LoadTemplate("templates/Stars"), otherScene.Root())
          .GetComponent<ParticleEmitter>()
          ->Particles();
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].position, b[i].position);
  // The game's random source goes on where it would have without the effects.
  EXPECT_EQ(other.GetEngine().GetRandom().Value(), before);
}

}  // namespace
