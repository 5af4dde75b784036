#include "flow/state/Game.h"
#include "performance/PerformanceTest.h"
#include "platform/render/ParticleSystem.h"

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
    for (int frame = 0; frame < 8 * options.framesPerSecond; ++frame, driver->Frame()) {
      const bool burning = flame->IsEmitting();
      bursts += burning && !wasBurning;
      wasBurning = burning;
    }
    return bursts;
  }

  static bool IsAudienceIn() { return WorldRoot().Find("Audience")->IsActive(); }
};

TEST_F(FireworksTest, AConcertEndsWithThreeBurstsAndARehearsalWithNoneAndNoAudience) {
  options.framesPerSecond = 20;
  StartChart({{1, {"x1"}}});
  EXPECT_TRUE(IsAudienceIn());
  EXPECT_EQ(BurstsAtTheEnd(), 3);

  ReachMainMenu(*driver);
  Game::Instance().SetIngameMode(Define::INGAME_MODE::REHEARSAL);
  Start("SD001");
  EXPECT_FALSE(IsAudienceIn());
  EXPECT_EQ(BurstsAtTheEnd(), 0);
}

}  // namespace
}  // namespace zarvo
