/*
 * Loads real venues from their asset bundles, without the rest of the game, and checks their
 * lights, sparks, audience, cameras and picture quality. LoadVenue mounts the bundles and loads
 * the scene, after which a test moves time on with Step or RunFor. RelaunchAt begins again at a
 * chosen quality level, so it has to come before the scenes whose look depends on that level.
 */
#include <set>

#include <fmt/core.h>

#include "app/GameComponents.h"
#include "core/define/Tours.h"
#include "platform/assets/Bundle.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Volume.h"
#include "platform/scene/Scenes.h"
#include "services/graphics/GameOptions.h"
#include "stage/effects/Audience.h"
#include "stage/effects/BaseCamera.h"
#include "stage/effects/ParticleStageController.h"
#include "stage/effects/PostProcessController.h"
#include "stage/effects/UpdateVenueProfile.h"
#include "support/EngineTest.h"

namespace zarvo {
namespace {

using Quality = Define::QUALITIES_LEVEL;

class StageEffectsTest : public EngineTest {
 protected:
  StageEffectsTest() { AddGameComponents(Global<ComponentTypes>()); }

  // Old bundles are let go and the component types registered again for the relaunched engine,
  // before any scene is loaded. The options file has to be written before LoadProfiles reads it.
  // The ASSERT at the end leaves only this helper: the calling test goes on after a failure.
  void RelaunchAt(Quality level) {
    bundles.clear();
    Relaunch();
    AddGameComponents(Global<ComponentTypes>());
    WriteResource(
        "GameOptions/GameOptions.json",
        fmt::format(
            R"({{"profiles": {{"GPU": {{"defaults": [{{"Default": [["qualityLevel", {}, "int"]]}}]}}}}}})",
            ToInt(level)));
    GameOptions::LoadProfiles();
    ASSERT_EQ(GameOptions::GetQualityLevel(), level);
  }

  SceneObject& LoadVenue(std::string_view scene) {
    // The shared textures are mounted first and the venue's own bundle last, so bundles.back() is
    // the venue's. Bundle files have lower-case names, unlike the scenes.
    for (const std::string& name : {std::string("common_texture"), ToLower(scene)}) {
      const std::string path = Resources::Locate("StreamingAssets/AssetBundles/Android/" + name);
      Resources::Mount(bundles.emplace_back(std::make_shared<Bundle>(path)));
    }
    SceneObject& venue = Scenes::Load(scene);
    // One step lets the new scene's components run before a test looks at them.
    Step();
    return venue;
  }

  // Holds a reference to each mounted bundle until the next relaunch or the end of the test.
  std::vector<std::shared_ptr<const Bundle>> bundles;
};

TEST_F(StageEffectsTest, EveryVenueLoadsFromItsBundleWithWhatTheBandNeeds) {
  for (const std::string_view scene : Define::VENUE_SCENE) {
    SCOPED_TRACE(scene);
    RelaunchAt(Quality::MEDIUM);
    const SceneObject& venue = LoadVenue(scene);
    EXPECT_EQ(bundles.back()->Names().front(), fmt::format("Scenes/{}.json", scene));
    EXPECT_EQ(UpdateVenueProfile::Instance()->DoralTransform->Position(), Vec3(0, 0.6f, -8));
    EXPECT_TRUE(UpdateVenueProfile::Instance()->piano_animator);
    EXPECT_TRUE(venue.GetInChildren<ParticleStageController>());
  }
}

TEST_F(StageEffectsTest, LightGroupsTakeTurnsOfThreeToEightSeconds) {
  const SceneObject& venue = LoadVenue("DampFuse");
  // Gives every group that is lit, not just the first, so two lit together or none at all also end
  // the turn being timed.
  const auto shown = [&venue] {
    std::vector<int> groups;
    for (int i = 0; i < 3; ++i) {
      if (venue.Find(fmt::format("Lights{}", i))->IsActive()) groups.push_back(i);
    }
    return groups;
  };
  for (int turn = 0; turn < 7; ++turn) {
    int frames = 0;
    // The groups have to come as 0, 1, 2, 0 and so on. If the wrong one is lit the count stays 0,
    // and a group that does not go out stops at 600 frames; the first of these falls below the
    // range checked next.
    for (; shown() == std::vector{turn % 3} && frames < 600; ++frames) Step();
    // Allows 2.95 to 8.05 seconds, a margin of 0.05 at each end for counting in whole frames.
    EXPECT_THAT(frames * kFrame, testing::DoubleNear(5.5, 2.55)) << turn;
  }
}

TEST_F(StageEffectsTest, SparksFadeInAndOutAndNeverOutliveAStop) {
  const SceneObject& fountain = *LoadVenue("DampFuse").Find("Fountain");
  ParticleStageController& set = *fountain.Get<ParticleStageController>();
  ParticleSystem& jet = *fountain.Find("Jet")->Get<ParticleSystem>();

  set.StartSpecialMoveParticle();
  EXPECT_FALSE(set.IsFirePlaying());
  RunFor(0.2);
  EXPECT_TRUE(set.IsFirePlaying());
  // Accepts 1 to 13, well under the full rate of 25, so the jet is caught in the middle of its
  // fade-in.
  EXPECT_THAT(jet.emissionRate, testing::FloatNear(7, 6));
  set.StopSpecialMoveParticle(/*immediately=*/false);
  // The fade-out has to end between 1.9 and 2.1 seconds after the stop.
  RunFor(1.9);
  EXPECT_TRUE(jet.IsEmitting());
  RunFor(0.2);
  EXPECT_FALSE(jet.IsEmitting());
  // The rate is back at its full value after the fade, or the next start would begin from a faded
  // one.
  EXPECT_EQ(jet.emissionRate, 25);

  // A start straight after a stop has to cancel the fade-out. Three seconds is longer than the
  // fade takes, so a leftover one would have silenced the jet by then.
  set.StopSpecialMoveParticle(/*immediately=*/false);
  set.StartSpecialMoveParticle();
  RunFor(3);
  EXPECT_FALSE(jet.Simulate().empty()) << "the old fade-out has stopped the new sparks";

  // Stopped before a single frame has passed, the start must leave nothing that lights the jet
  // later.
  set.StartSpecialMoveParticle();
  set.StopSpecialMoveParticle(/*immediately=*/true);
  RunFor(0.5);
  EXPECT_TRUE(jet.Simulate().empty());
}

TEST_F(StageEffectsTest, SeatsGetDifferentLooksAndSways) {
  // Meshes are compared by address, so seats that share a mesh count as one look.
  std::set<const Mesh*> looks;
  std::set<float> hops;
  LoadVenue("DampFuse").ForEach<StadiumAudience>([&](const StadiumAudience& seat) {
    looks.insert(seat.meshRenderer->mesh.get());
    hops.insert(seat.meshRenderer->sway.move.seconds);
  });
  EXPECT_EQ(looks.size(), 5);
  EXPECT_GT(hops.size(), 40);
  // Each sway takes between 0.3 and 0.8 seconds.
  EXPECT_THAT(hops, testing::Each(testing::FloatNear(0.55f, 0.25f)));
}

TEST_F(StageEffectsTest, TheLookFollowsTheQualityLevel) {
  const struct {
    Quality level;
    bool unlit, bloom, depthOfField;
  } kCases[] = {{Quality::LOW, true, false, false},
                {Quality::MEDIUM, false, false, false},
                {Quality::HIGH, false, true, false},
                {Quality::VERY_HIGH, false, true, true}};
  for (const auto& [level, unlit, bloom, depthOfField] : kCases) {
    SCOPED_TRACE(ToInt(level));
    // The level is set before the camera, the effects and the venue are loaded, as they take their
    // look from it.
    RelaunchAt(level);
    LoadScene(R"({"children": [{"include": "Systems/BaseCamera"}, {"include": "Stage/PostProcess"}]})");
    BaseCamera::Instance()->ActiveBaseCamera();
    const SceneObject& venue = LoadVenue("DampFuse");
    PostProcessController::Instance()->UpdateDoF(10);

    EXPECT_EQ(venue.Find("Set/Mesh")->Get<MeshRenderer>()->ShownMaterial().shader == Shader::Unlit, unlit);
    EXPECT_EQ(Camera::Main()->postProcessing, bloom);
    // Bloom is checked in three places: the camera's switch, the volume's settings and the effects
    // worked out from them.
    EXPECT_EQ(PostProcessController::Instance()->Object().Get<Volume>()->bloom.has_value(), bloom);
    const PostEffects effects = PostEffects::For(*Camera::Main());
    EXPECT_EQ(effects.HasBloom(), bloom);
    ASSERT_EQ(effects.HasDepthOfField(), depthOfField);
    // Without depth of field its three numbers mean nothing, so they are compared only at the
    // highest level.
    if (!depthOfField) continue;
    // The 10 given to UpdateDoF above comes out as a focus distance of 5.
    EXPECT_THAT((std::array{effects.focusDistance, effects.aperture, effects.focalLength}),
                testing::Pointwise(testing::FloatEq(), {5.0f, 6.5f, 108.0f}));
  }
}

TEST_F(StageEffectsTest, TheGameCameraStandsFirstInTheStackAndOnlyOnce) {
  const SceneObject& scene = LoadScene(
      R"({"children": [{"include": "Systems/BaseCamera"}, {"name": "Game", "Camera": {"overlay": true}}]})");
  Camera& game = *scene.Find("Game")->Get<Camera>();
  // A second performance inserts the same camera again; the stack must still hold two, with the
  // game's camera ahead of the interface's.
  for (int performance = 0; performance < 2; ++performance) {
    BaseCamera::Instance()->ActiveBaseCamera();
    BaseCamera::Instance()->InsertGameViewcameraInStack(game);
    Step();
  }
  ASSERT_EQ(Camera::Main()->stack.size(), 2);
  EXPECT_EQ(Camera::Main()->stack[0].Get(), &game);
  EXPECT_EQ(Camera::Main()->stack[1]->Object().Name(), "GameUICamera");
}

}  // namespace
}  // namespace zarvo
