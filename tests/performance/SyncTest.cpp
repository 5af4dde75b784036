/*
 * Measures whether notes cross their rings exactly with the music after pauses, stalls, a replay
 * and a very long run. Every test ends by watching the crossings of the notes still to come, which
 * must lie within 2 milliseconds of the music. The disturbances are placed around the moment when
 * the stems start, since notes and music must then agree on a new start.
 */
#include "drive/RingCrossings.h"
#include "drive/UnevenFrames.h"
#include "performance/PerformanceTest.h"
#include "platform/audio/AudioSource.h"

namespace zarvo {
namespace {

class SyncTest : public PerformanceTest {
 protected:
  static std::vector<ChartRow> TapsFrom(float time) {
    return {{time, {"x1"}},
            {time + 0.5f, {"", "x2"}},
            {time + 1, {"", "", "x3"}},
            {time + 1.5f, {"", "", "", "x4"}}};
  }

  void Pause(double seconds) {
    const double before = SongTime();
    Manager().OnPauseGameOnly();
    driver->Wait(seconds);
    for (const AudioSource* stem : Manager().audioSources) EXPECT_FALSE(stem->IsPlaying());
    Manager().OnResumeGame();
    // Song time is compared only during play; then it has to go on from exactly where it stopped.
    if (Manager().IsBeingPlayed()) {
      EXPECT_NEAR(SongTime(), before, 1e-6);
    }
  }

  // Watches the notes that are still to come.
  void ExpectNotesOnTheMusic() {
    RingCrossings crossings;
    // The comma makes Watch run on every frame before the end is tested, so no crossing goes by
    // unseen.
    driver->WaitUntil([&] { return crossings.Watch(), Manager().IsBoardGameFadeOut(); }, 30);
    // One of the four taps may already be gone. The minimum is needed because Each also accepts an
    // empty list.
    EXPECT_GE(crossings.Errors().size(), 3);
    EXPECT_THAT(crossings.Errors(), testing::Each(testing::DoubleNear(0, 0.002)));
  }
};

TEST_F(SyncTest, AStallOrAPauseAtAnyMomentLeavesNotesAndMusicTogether) {
  // An early first note starts the stems, some seven seconds in; a late one has them start at once.
  // Every frame around those two moments is tried.
  const std::pair<float, std::vector<int>> cases[] = {
      {1, {5, 19, 20, 21, 200, 416, 417, 418, 419, 420, 421, 422, 423, 424, 470}},
      {8, {17, 18, 19, 20, 21, 22, 23, 24, 100, 490}},
  };
  for (const auto& [firstNote, moments] : cases) {
    for (const int frames : moments) {
      for (const bool pauses : {true, false}) {
        SCOPED_TRACE(testing::Message()
                     << "first note " << firstNote << ", frame " << frames << ", pause " << pauses);
        StartChart(TapsFrom(firstNote));
        for (int frame = 0; frame < frames; ++frame) driver->Frame();
        pauses ? Pause(0.77) : driver->Frame(0.25);
        ExpectNotesOnTheMusic();
      }
    }
  }
}

TEST_F(SyncTest, APauseAfterTheStemsAreScheduledPutsTheirStartOff) {
  StartChart(TapsFrom(1));
  RunTo(-2);
  // Schedules the stems two seconds ahead. Half a second later 1.5 seconds remain, less than the
  // pause of 3, so a start that was not put off would fall inside the pause, where no stem may
  // play.
  Manager().PlayAudio(2);
  driver->Wait(0.5);
  Pause(3);
  ExpectNotesOnTheMusic();
}

TEST_F(SyncTest, AStallThatSwallowsTheFirstNoteStillLetsTheMusicStart) {
  std::vector<ChartRow> rows = TapsFrom(5);
  rows.insert(rows.begin(), {1, {"x1"}});
  StartChart(rows);
  RunTo(-6);
  // One frame of eight seconds jumps from -6 to 2, over the note at 1. The taps from 5 on are left
  // to measure.
  driver->Frame(8);
  ExpectNotesOnTheMusic();
}

TEST_F(SyncTest, TheClockIsAsExactAfterDaysOfRunning) {
  Launch();
  // Nearly six days. A float holds such a time only in steps of about 0.03 second, far coarser
  // than the 0.002 allowed, so the clock needs more precision.
  driver->Frame(500'000);
  driver->nextFrameSeconds = UnevenFrames(60);
  StartChart(TapsFrom(1));
  ExpectNotesOnTheMusic();
}

TEST_F(SyncTest, AReplayBeforeTheMusicStartsNothingUntilItsOwnNotesCome) {
  StartChart(TapsFrom(1));
  RunTo(-3);
  // The song is still before its music, so nothing of the first run, neither a scheduled start nor
  // live notes, may reach the second.
  Manager().OnReplay();
  driver->Wait(0.3);
  EXPECT_FALSE(Manager().WasAudioPlayed());
  EXPECT_FALSE(Manager().HasLiveNotes());
  ExpectNotesOnTheMusic();
}

}  // namespace
}  // namespace zarvo
