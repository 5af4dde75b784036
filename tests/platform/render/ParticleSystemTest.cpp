/*
 * Checks how many particles are alive, and where, after given times. Load() puts the system under
 * test on the scene's root, with further systems as children, and the tests let time pass before
 * they ask Simulate() for the live particles. The expected counts follow from rate times lifetime
 * plus the bursts still alive. A system that is not asked in between must still catch up with the
 * time that has passed.
 */
#include <fmt/core.h>

#include "platform/render/ParticleSystem.h"
#include "support/EngineTest.h"

namespace zarvo {
namespace {

class ParticleSystemTest : public EngineTest {
 protected:
  ParticleSystem& Load(std::string_view fields, std::string_view children = "") {
    return *LoadScene(fmt::format(R"({{"ParticleSystem": {{{}}}, "children": [{}]}})", fields, children))
                .Get<ParticleSystem>();
  }
};

TEST_F(ParticleSystemTest, ShowsTheSameNumberWhetherOrNotItWasWatched) {
  ParticleSystem& watched = Load(
      R"("emissionRate": 30, "lifetime": 2, "bursts": [{"time": 0.5, "count": 7}])",
      R"({"name": "Twin", "ParticleSystem": {"emissionRate": 30, "lifetime": 2, "bursts": [{"time": 0.5, "count": 7}]}})");
  // The watched system is simulated each frame, its twin not until the end, when it has to make up
  // for all frames at once.
  for (int frame = 0; frame < 605; ++frame) {
    Step();
    watched.Simulate();
  }
  // With a lifetime of 2 seconds, 30 a second gives 60, and two bursts of 7 are still alive: 74.
  // One more or less is allowed for where the last frame falls.
  EXPECT_NEAR(watched.Simulate().size(), 2 * (30 + 7), 1);
  EXPECT_NEAR(watched.Object().Find("Twin")->Get<ParticleSystem>()->Simulate().size(), 2 * (30 + 7), 1);
}

TEST_F(ParticleSystemTest, StoppingLetsParticlesFinishAndClearingDoesNot) {
  ParticleSystem& system =
      Load(R"("playOnEnable": false)", R"({"name": "Child", "ParticleSystem": {"playOnEnable": false}})");
  ParticleSystem& child = *system.Object().Find("Child")->Get<ParticleSystem>();
  system.Play(/*withChildren=*/false);
  EXPECT_FALSE(child.IsPlaying());
  system.Play();
  RunFor(2);

  system.Stop();
  RunFor(0.5);
  EXPECT_FALSE(child.IsEmitting());
  EXPECT_TRUE(child.IsPlaying());
  // Ten a second were alive for one second each; half a second after the stop, half of them are
  // left. The next 0.6 seconds outlast the youngest, and with it the playing ends.
  EXPECT_NEAR(child.Simulate().size(), 5, 1);
  RunFor(0.6);
  EXPECT_FALSE(child.IsPlaying());

  system.Play();
  RunFor(1);
  system.Stop(/*withChildren=*/true, ParticleSystem::Stopping::StopAndClear);
  EXPECT_FALSE(child.IsPlaying());
  EXPECT_TRUE(child.Simulate().empty());
}

TEST_F(ParticleSystemTest, ABurstFliesByItsSpeedAndGravityAndCanBePlayedAgain) {
  ParticleSystem& system = Load(R"("loop": false, "emissionRate": 0, "bursts": [{"count": 3}], "angle": 0,
      "speed": 4, "gravity": [0, -8, 0], "startColor": "#ff0000", "colorOverLife": ["#ffffff", "#ffffff00"])");
  RunFor(0.5);
  ASSERT_EQ(system.Simulate().size(), 3);
  const Particle particle = system.Simulate().front();
  // After half a second: 4 * 0.5 = 2 ahead, and 8 * 0.5² / 2 = 1 down.
  EXPECT_LT(glm::distance(particle.position, Vec3(0, -1, 2)), 1e-3f);
  // The start colour is multiplied by the colour over life, which is half faded at half of the
  // life.
  EXPECT_LT(glm::distance(particle.color.ToVec4(), Vec4(1, 0, 0, 0.5f)), 1e-3f);

  system.Play();
  // The new burst shows without a frame in between, and playing again does not clear the three old
  // particles.
  EXPECT_EQ(system.Simulate().size(), 6);
  RunFor(3);
  EXPECT_TRUE(system.Simulate().empty());
}

TEST_F(ParticleSystemTest, OnlyAnUnscaledSystemRunsWhileTimeStandsStill) {
  ParticleSystem& scaled = Load("", R"({"name": "Ui", "ParticleSystem": {"unscaled": true}})");
  Time::SetScale(0);
  // 0.55 lies midway between the fifth and the sixth particle, so rounding cannot change the
  // count.
  RunFor(0.55);
  EXPECT_TRUE(scaled.Simulate().empty());
  EXPECT_EQ(scaled.Object().Find("Ui")->Get<ParticleSystem>()->Simulate().size(), 5);
}

}  // namespace
}  // namespace zarvo
