/*
 * Checks the music the band plays in the menu's studio, once by listening to the running game's
 * log and once by asking the rotation of turns directly.
 */
#include "stage/studio/StudioManager.h"
#include "support/MenuScreenTest.h"

namespace zarvo {
namespace {

using Member = Define::COSTUME_CHAR;
using testing::ElementsAre;

using StudioTest = MenuScreenTest;

TEST_F(StudioTest, TheBandPlaysOnlyOpenSongsInTheMenuAndFallsSilentOutsideIt) {
  std::vector<std::string> segments;
  // The listener is added before the launch, so that it hears the first segment as well.
  options.beforeLaunch = [&segments] {
    Log::AddListener([&segments](LogLevel, std::string_view line) {
      if (Contains(line, "clipName")) segments.emplace_back(line);
    });
  };
  options.framesPerSecond = 10;
  LaunchToMenu();
  ASSERT_TRUE(driver->WaitUntil([&segments] { return segments.size() == 12; }, 300));
  EXPECT_THAT(segments,
              testing::Each(testing::ContainsRegex("(FUSE|RUST)_SEGMENT_(VOCAL|GUITAR|BASS|DRUMS) ")));

  Tap({"Settings"});
  Play("wait 30");
  // No segment starts during the 30 spent in Settings, and going back brings the thirteenth at
  // once.
  EXPECT_EQ(segments.size(), 12u);
  Tap({"Back"});
  EXPECT_EQ(segments.size(), 13u);
  EXPECT_THAT(errors, testing::IsEmpty());
  // The listener writes to the local list, so the game has to end before that list goes out of
  // scope.
  driver.reset();
}

TEST_F(StudioTest, TheFirstSongGoesRoundInOrderAndSkipsThoseWhoSitItOut) {
  LaunchToMenu();
  UnlockVenues(10);
  const auto turnsOn = [](int song, std::size_t count) {
    SegmentRotation rotation;
    rotation.ResetSongSegmentList();
    rotation.curSongSegmentIndex = song;
    std::vector<Member> turns;
    while (turns.size() < count) {
      rotation.FindNextCharacterIndexToPlay();
      // When the rotation moves to another song the turn is noted as NONE, which marks where this
      // song's round ended.
      turns.push_back(rotation.curSongSegmentIndex == song ? rotation.curCharacterIndex : Member::NONE);
    }
    return turns;
  };
  using enum Define::COSTUME_CHAR;
  EXPECT_THAT(turnsOn(0, 5), ElementsAre(TAVO, KELM, DORAL, ULVO, NONE));
  // On this song only two of the four take a turn before the rotation moves on.
  EXPECT_THAT(turnsOn(8, 3), ElementsAre(TAVO, KELM, NONE));
  EXPECT_THAT(turnsOn(14, 3), ElementsAre(TAVO, ULVO, NONE));
}

}  // namespace
}  // namespace zarvo
