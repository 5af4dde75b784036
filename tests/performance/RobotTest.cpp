/*
 * Lets the robot play the chart of every difficulty in the catalogue and demands that it takes
 * every note. The suite runs six times, for touch and for keys at 30, 60 and 144 uneven frames a
 * second. SetUp starts the robot once, and it goes on playing from song to song.
 */
#include "core/catalogue/Database.h"
#include "drive/UnevenFrames.h"
#include "performance/PerformanceTest.h"
#include "performance/chart/GameData.h"

namespace zarvo {
namespace {

class FlawlessRobot : public PerformanceTest,
                      public testing::WithParamInterface<std::tuple<std::string, int>> {
 protected:
  void SetUp() override {
    const auto& [hands, framesPerSecond] = GetParam();
    Launch();
    driver->nextFrameSeconds = UnevenFrames(framesPerSecond);
    Play("robot " + hands + " 0");
  }

  // A special move forgives misses, so the notes that were taken are counted too.
  static void ExpectEveryNoteTaken() {
    EXPECT_THAT(Manager().listTimeMissNote, testing::IsEmpty());
    for (const auto kind : {Define::NOTE_TYPE::SHORT, Define::NOTE_TYPE::LONG, Define::NOTE_TYPE::DRAG,
                            Define::NOTE_TYPE::SWIPE, Define::NOTE_TYPE::MIGHTY_SWIPE})
      EXPECT_EQ(Manager().GetSpecNoteMiss(kind), 0) << EnumName(kind);
    int charted = 0;
    for (const BeatInfo& lane : *GameData::GetBeatInfo()) charted += static_cast<int>(lane.beatDatas.size());
    // A lower bound, because successes may outnumber the charted entries, but fewer would mean
    // that a note was lost without being reported as a miss.
    EXPECT_GE(Manager().GetAllNoteSuccess(), charted);
    // No colour may still have a live note counted, or the counter has drifted from the field.
    EXPECT_EQ(Manager().GetColorCounter(), PlayField::ColorCounter{});
  }
};

TEST_P(FlawlessRobot, EndsEachChartWithNoMiss) {
  Database::LoadData();
  for (const SongDifficulty& difficulty : Database::GetSongDifficulty()) {
    SCOPED_TRACE(difficulty.levelDesign);
    Start(difficulty.ID);
    // Waits for both conditions, because notes may still be live when the song's end check is
    // reached and judging them then would be too soon.
    ASSERT_TRUE(
        driver->WaitUntil([] { return Manager().IsCheckEndGame() && !Manager().HasLiveNotes(); }, 200));
    ExpectEveryNoteTaken();
  }
}

INSTANTIATE_TEST_SUITE_P(Hands, FlawlessRobot,
                         testing::Combine(testing::Values("touch", "keys"), testing::Values(30, 60, 144)));

}  // namespace
}  // namespace zarvo
