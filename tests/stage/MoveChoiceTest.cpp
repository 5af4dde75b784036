/*
 * Checks which special move the band picks. One test draws from the index trace directly, the
 * other lets the band begin a move and reads which timeline is playing. Both change what the
 * player owns through the shared catalogue, so the steps within a test build on each other.
 */
#include "core/catalogue/Database.h"
#include "performance/PerformanceTest.h"
#include "stage/band/Character.h"
#include "stage/band/CharactersController.h"
#include "stage/moves/SpecialMoveTimeline.h"
#include "stage/timelines/AnimationTimelineManager.h"

namespace zarvo {
namespace {

using Member = Define::CHARACTERS;

class MoveChoiceTest : public PerformanceTest {
 protected:
  MoveChoiceTest() { options.framesPerSecond = 20; }

  static CharactersController& Band() { return *CharactersController::Instance(); }
  static void Own(std::string_view move) { Database::GetSMItem(move)->status = Define::ITEM_STATUS::UNLOCK; }

  // The move that a song's first special move would be now, by its object's name. With no note on the
  // lanes the vocalist is asked first.
  static std::string FirstMove() {
    Band().ResetAllAnim();
    Band().PreSpecialMove();
    Band().PlaySpecialMove();
    const auto& moves = Band().GetCurrentCharacter()->sm_timeline;
    const auto playing = std::ranges::find_if(moves, &SpecialMoveTimeline::IsPlaying);
    // Stopped only after the search, which needs the move still playing, and before returning, so
    // that the next call starts from a band at rest.
    AnimationTimelineManager::Instance()->StopSpecialMove();
    return playing != moves.end() ? (*playing)->Object().Name() : "";
  }
};

TEST_F(MoveChoiceTest, TheChosenMoveComesFirstThenOneNeverSeenAndNeverALockedOne) {
  Start("SD001");
  const Character& kelm = *Band().GetCharacter(Member::KELM_ORRIN);
  CharactersSpecialMoveIndexTrace trace;
  trace.StartSong(kelm);
  // With one move owned, repeated draws have nothing else to give.
  for (int turn = 0; turn < 5; ++turn) EXPECT_EQ(trace.Draw(kelm), 0);

  Own("KS02");
  Own("KS04");
  Database::MarkSpecialMoveUsed(Member::KELM_ORRIN, "KS02");
  trace.StartSong(kelm);
  // Braces evaluate their elements from left to right, so the draws keep their order. The chosen
  // move 0 comes first, then KS04 at 3, which has not been seen, then KS02 at 1, marked as used
  // above. Index 2 stays locked and is left out.
  EXPECT_THAT((std::array{trace.Draw(kelm), trace.Draw(kelm), trace.Draw(kelm)}),
              testing::ElementsAre(0, 3, 1));
  // Drawing a move is enough to mark it as used.
  EXPECT_TRUE(Database::IsSpecialMoveUsed(Member::KELM_ORRIN, "KS04"));
}

TEST_F(MoveChoiceTest, AtThePianoTheVocalistDoesHisPianoMoveOrLeavesItToTheDrummer) {
  WriteResource("Difficulty/HUBC_Easy.csv", ChartText({{2, {"", "x1"}}, {115, {"", "x1"}}}));
  Start("SD010");
  TapAt(2, 1);
  const auto runUntilAtPiano = [this](bool seated) {
    return driver->WaitUntil(
        [seated] {
          return AnimationTimelineManager::Instance()->IsTavoPlayingPiano(/*force=*/true) == seated;
        },
        100);
  };
  ASSERT_TRUE(runUntilAtPiano(true));
  // At the piano the vocalist has no move to offer yet, so the choice falls to the drummer. Once
  // TS11 is owned its piano version is taken, and away from the piano he is back to TS02.
  EXPECT_EQ(FirstMove(), "DS01");
  Own("TS11");
  EXPECT_EQ(FirstMove(), "TS11_piano");
  ASSERT_TRUE(runUntilAtPiano(false));
  EXPECT_EQ(FirstMove(), "TS02");
}

}  // namespace
}  // namespace zarvo
