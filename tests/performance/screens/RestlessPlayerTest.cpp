/*
 * Plays one song through 150 random inputs per seed, and after each input checks that pause, time
 * scale and cancellation agree with the front screen, and the stems with the song clock. NextWhim
 * turns seeded numbers into script text and Play carries it out. The trace holds turn and text, so
 * a failure tells which input led to it.
 */
#include "performance/PerformanceTest.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Random.h"
#include "platform/ui/screens/Screens.h"

namespace zarvo {
namespace {

// Pauses, restarts, leaves and comes back in any order and at any moment. By the seed of his whims.
class RestlessPlayer : public PerformanceTest, public testing::WithParamInterface<int> {
 protected:
  // Without buttons a low number falls through to the next case, so a whim of 3 then presses
  // Escape. From 11 on it waits, below 15 for up to 0.6 s, otherwise for up to 12 s.
  std::string NextWhim() {
    const std::vector<std::string> buttons = State("buttons");
    const int whim = random.Range(0, 20);
    if (whim < 7 && !buttons.empty()) return "tap " + random.Pick(buttons);
    if (whim < 9) return "key Escape";
    if (whim < 10) return "background\nforeground";
    if (whim < 11) return random.Value() < 0.7f ? "robot touch 0" : "robot off";
    return fmt::format("wait {}", random.Value() * (whim < 15 ? 0.6f : 12));
  }

  static void ExpectTheScreenToMatchTheSong() {
    const std::string& screen = Screens::Current()->Name();
    if (screen == "ViewLoading") return;
    ASSERT_EQ(Manager().IsGamePaused(), screen == "ViewPauseMenu") << screen;
    ASSERT_EQ(Time::Scale() == 0, screen == "ViewPauseMenu") << screen;
    ASSERT_EQ(Manager().GetState() == GAME_STATE::CANCEL, screen == "ViewConcertCancelled") << screen;
    if (!Manager().IsBeingPlayed() || !Manager().WasAudioPlayed() || SongTime() < 0.1) return;
    for (const AudioSource* stem : Manager().audioSources)
      ASSERT_NEAR(stem->PlaybackTime(), SongTime(), 0.001);
  }

  Random random{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(RestlessPlayer, NeverPartsTheScreensTheNotesAndTheMusic) {
  Start("SD003");
  for (int turn = 0; turn < 150; ++turn) {
    const std::string whim = NextWhim();
    SCOPED_TRACE(fmt::format("turn {}: {}", turn, whim));
    Play(whim);
    ASSERT_NO_FATAL_FAILURE(ExpectTheScreenToMatchTheSong());
    // In other views the song has been left, so loading must end before the song is started anew.
    if (State("view") == "INGAME" || State("view") == "PAUSE") continue;
    ASSERT_TRUE(driver->WaitUntil([this] { return State("view") != "LOADING"; }, 30));
    if (State("view") == "SONG") Play("wait 1\ntap Home\nuntil view MAIN_MENU 5");
    Start("SD003");
  }
}

// Range leaves out its end, so the seeds are 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Seeds, RestlessPlayer, testing::Range(1, 4));

}  // namespace
}  // namespace zarvo
