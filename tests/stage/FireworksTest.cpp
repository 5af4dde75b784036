/*
 * Watches the stage after a song's last note, frame by frame, while a robot does the playing. One
 * test counts the jets of flame at the end of a concert and of a rehearsal; the other samples the
 * closing camera shots and asks how often a firework is in the picture. Both set 20 frames per
 * second before the start, since their loops turn seconds into frames with that number.
 */
#include "flow/state/Game.h"
#include "performance/PerformanceTest.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "stage/band/CharactersController.h"
#include "stage/cameras/NormalCameras.h"
#include "stage/effects/ParticleStageController.h"

namespace zarvo {
namespace {

class FireworksTest : public PerformanceTest {
 protected:
  // Plays the song out, and counts the jets of flame until well after its end.
  int BurstsAtTheEnd() {
    const Handle<ParticleSystem> flame = WorldRoot().Find("Fountain/Flame")->Get<ParticleSystem>();
    Play("robot touch 0");
    RunTo(2);
    EXPECT_TRUE(driver->WaitUntil([] { return !Manager().IsBeingPlayed(); }, 200));
    int bursts = 0;
    bool wasBurning = false;
    // At 20 frames per second this is 160 frames, or 8 seconds past the end of play.
    for (int frame = 0; frame < 8 * options.framesPerSecond; ++frame, driver->Frame()) {
      const bool burning = flame->IsEmitting();
      // Adds one only when the flame goes from off to on: off, on, on, off, on counts as 2,
      // however long each burst lasts.
      bursts += burning && !wasBurning;
      wasBurning = burning;
    }
    return bursts;
  }

  static bool IsAudienceIn() { return WorldRoot().Find("Audience")->IsActive(); }

  // Whether the picture holds the place where one of the shells of the fireworks bursts.
  static bool SeesAShell(const SceneObject& fireworks) {
    return std::ranges::any_of(fireworks.Children(), [](const auto& shell) {
      const Vec3 point = Camera::Main()->WorldToScreenPoint(shell->Position());
      // The depth test is needed because a point behind the camera can still project to
      // coordinates within the screen.
      return point.z > 0 && point.x >= 0 && point.x <= Screen::Width() && point.y >= 0 &&
             point.y <= Screen::Height();
    });
  }
};

TEST_F(FireworksTest, AConcertEndsWithThreeBurstsAndARehearsalWithNoneAndNoAudience) {
  options.framesPerSecond = 20;
  StartChart({{1, {"x1"}}});
  EXPECT_TRUE(IsAudienceIn());
  EXPECT_EQ(BurstsAtTheEnd(), 3);

  ReachMainMenu(*driver);
  // The mode is chosen in the menu, before Start, so that the stage is set up for a rehearsal.
  Game::Instance().SetIngameMode(Define::INGAME_MODE::REHEARSAL);
  Start("SD001");
  EXPECT_FALSE(IsAudienceIn());
  EXPECT_EQ(BurstsAtTheEnd(), 0);
}

TEST_F(FireworksTest, TheWideShotsAtTheEndKeepTheFireworksInSight) {
  options.framesPerSecond = 20;
  // Drydock Nine, under the sky.
  WriteResource("Difficulty/BRNC_Easy.csv", ChartText({{1, {"x1"}}}));
  Start("SD019");
  const SceneObject* fireworks = nullptr;
  WorldRoot().ForEach<ParticleStageController>([&fireworks](const ParticleStageController& set) {
    if (set.Object().Name() == "Fireworks") fireworks = &set.Object();
  });
  ASSERT_TRUE(fireworks);
  Play("robot touch 0");
  ASSERT_TRUE(driver->WaitUntil([] { return CharactersController::Instance()->IsEndSong(); }, 200));

  // By shot: the moments looked at, and those in which a shell was in the picture.
  std::map<std::string, std::pair<int, int>> sightings;
  for (int frame = 0; frame < 60 * options.framesPerSecond; ++frame, driver->Frame()) {
    const std::string shot = NormalCameras::Instance()->GetCurrentCameraName();
    // Looks at every fifth frame, four times a second, and passes over moments when no shot has a
    // name.
    if (shot.empty() || frame % 5) continue;
    auto& [looked, seen] = sightings[shot];
    ++looked;
    seen += SeesAShell(*fireworks);
  }
  // Without this an empty map would pass the loop below unchecked.
  EXPECT_GE(sightings.size(), 2u);
  for (const auto& [shot, counts] : sightings) {
    // A shot looked at 40 times needs a shell in the picture at least 30 times.
    EXPECT_GE(counts.second, 0.75 * counts.first) << shot;
  }
}

}  // namespace
}  // namespace zarvo
