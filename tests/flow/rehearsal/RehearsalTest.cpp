/*
 * Plays the practice mode from its list of covers to the result screen and back. A robot earns a
 * score above the gold mark, after which the song's record and the coins must be unchanged.
 */
#include "support/MenuScreenTest.h"

namespace zarvo {
namespace {

using RehearsalTest = MenuScreenTest;

TEST_F(RehearsalTest, AnySongCanBePractisedOnEasyAndEarnsNothing) {
  LaunchToMenu();
  Tap({"Rehearsal"});
  const auto& covers = Find("Content").Children();
  ASSERT_EQ(covers.size(), 20);
  EXPECT_EQ(covers.front()->Name(), "SD001");

  Tap({"SD022"});
  EXPECT_EQ(Game::Instance().mCurStadiumIndex, 3);
  EXPECT_EQ(Game::Instance().mSongIdxInStadium, 1);
  Play("robot touch 0\nuntil view REHEARSAL_RESULT 240\nwait 1");
  EXPECT_GT(State("score"), Database::GetSongDifficultyByID("SD022")->scoreToGainGold);
  EXPECT_EQ(Label("Score"), State("score").dump());
  EXPECT_EQ(Label("Subtitle"), "Low Tide Payday - Easy");

  Play("tap Next\nuntil view REHEARSAL 30");
  EXPECT_EQ(Game::Instance().ingameMode, Define::INGAME_MODE::NONE);
  const SongDifficulty& record = *Database::GetSongDifficultyByID("SD022");
  // The record is read after a gold-level score, so anything the play had saved would make this
  // sum differ from 0.
  EXPECT_EQ(record.bestScore + record.dicsCollect + record.perfectCombo + record.TotalSpecialMoves, 0);
  EXPECT_EQ(State("coins"), 200);
}

TEST_F(RehearsalTest, TwoCoversTappedAtOnceStartOneSongWhole) {
  LaunchToMenu();
  Tap({"Rehearsal"});
  // Two fingers land on different covers together. The song's name and its difficulty are then
  // compared, as a mixture of both choices would make them disagree.
  Play("down 0 0.15 0.6\ndown 1 0.5 0.6\nwait 0.1\nup 0\nup 1\nuntil view LOADING 1");
  const Game& game = Game::Instance();
  EXPECT_EQ(game.GetCurrentSongName(), Database::GetSongByDifficultyID(game.mCurSongDiffID)->songName);
}

}  // namespace
}  // namespace zarvo
