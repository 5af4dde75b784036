/*
 * Runs the whole game through one concert per test and checks how it ends, pauses, scores and
 * reports. Scripts given to Play and the timed taps move the game's clock forward, and the tests
 * then read the state from the manager and score singletons. Names of events sent to the screens
 * are gathered in a list, so a test can prove that an end was announced as well as reached.
 * Settings that a song reads at its start, such as the mode, the catalogue's stems or the meter
 * size, are changed before StartChart; the tutorial flag is set on purpose once the concert is
 * ending.
 */
#include "core/catalogue/Database.h"
#include "core/define/Storage.h"
#include "core/profile/TrackingRecords.h"
#include "core/profile/VCrypto.h"
#include "flow/state/Game.h"
#include "performance/PerformanceTest.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/KeyValueStore.h"
#include "platform/ui/screens/Screens.h"
#include "support/Allocations.h"

namespace zarvo {
namespace {

using testing::Contains;

class ConcertTest : public PerformanceTest {
 protected:
  // Launch has to come first: it supplies the driver, and Start launches by itself only when there
  // is none. The subscription is in place before any song starts, so events from the very first
  // frame are caught. The view is copied into a string because its text need not outlive the
  // callback.
  void SetUp() override {
    Launch();
    Database::LoadData();
    Global<Screens>().sent.Add(Game::Instance(),
                               [this](std::string_view event) { events.emplace_back(event); });
  }

  std::vector<std::string> events;
};

TEST_F(ConcertTest, AnIdlePlayersConcertIsCancelledElevenSecondsAfterHisFirstMiss) {
  Start("SD001");
  Play("until misses 1");
  const double firstMiss = Time::Now();
  Play("until performance CANCEL 30\nwait 0.05");
  // The extra 0.05 second of waiting is inside the measured time, so it uses up half of the 0.1
  // tolerance and leaves the rest for the steps between frames.
  EXPECT_NEAR(Time::Now() - firstMiss, 11, 0.1);
  EXPECT_THAT(events, Contains("concert_cancelled"));
  EXPECT_FALSE(Manager().audioSources[kVocalStem]->IsPlaying());
  // Once the concert is cancelled a pause request must have no effect; the same check follows the
  // other endings below.
  Manager().OnPauseGame();
  EXPECT_FALSE(Manager().IsGamePaused());

  // The idle run had at least one miss and a silenced stem. No misses and full volume on every
  // stem after the restart show that neither is carried over into the new run.
  Manager().OnRestartFromConcertCancelled();
  Play("robot keys 0\nuntil performance INGAME 2\nuntil songTime 30");
  EXPECT_EQ(Misses(), 0);
  EXPECT_GT(Scores().GetScore(), 0);
  for (const AudioSource* stem : Manager().audioSources) EXPECT_EQ(stem->Volume(), 1);
}

TEST_F(ConcertTest, NearItsEndItPlaysOnToTheResult) {
  // Nobody plays here, so the first note is missed as in the idle concert, yet the run must reach
  // ENDGAME instead of being cancelled.
  StartChart({{1, {"x1"}}, {25, {"x1"}}});
  Play("until performance ENDGAME");
  EXPECT_TRUE(Manager().IsBoardGameFadeOut());
  const double end = Time::Now();
  Play("until performance RESULT\nwait 0.05");
  EXPECT_NEAR(Time::Now() - end, 5, 0.1);
  EXPECT_THAT(events, Contains("end_game"));
  Manager().OnPauseGame();
  EXPECT_FALSE(Manager().IsGamePaused());
}

TEST_F(ConcertTest, ARehearsalEndsInItsOwnResult) {
  // The mode is set before the chart starts, so the song runs as a rehearsal from its beginning.
  Game::Instance().SetIngameMode(Define::INGAME_MODE::REHEARSAL);
  StartChart({{1, {"x1"}}});
  Play("until performance REHEARSAL_RESULT\nwait 0.05");
  EXPECT_THAT(events, Contains("rehearsal_result"));
  Manager().OnPauseGame();
  EXPECT_FALSE(Manager().IsGamePaused());
}

TEST_F(ConcertTest, AReplayOfTheAdvancedTutorialLeavesByItselfAndCannotBePausedOnItsWay) {
  StartChart({{1, {"x1"}}});
  Play("until performance ENDGAME");
  // Set only after ENDGAME, so the concert itself runs as usual and just the way out of it
  // differs.
  Game::Instance().isDemoTutorial = Define::TUTORIAL_TYPE::ADVANCED_TUTORIAL_REPLAY;
  Play("until performance NONE 6");
  EXPECT_THAT(events, Contains("ingame_to_waiting"));
  Manager().OnPauseGame();
  // Checks the clock's scale instead of the paused flag: a pause that took hold here would leave
  // time standing still while the game is leaving.
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ConcertTest, ItEndsAlsoWhenTheVocalStemIsShortOrMissing) {
  // The second note is far into the song. Two successes prove that the end waited for it and did
  // not come when the vocal stem ran out.
  StartChart({{10, {"x1"}}, {170, {"x1"}}});
  Play("robot touch 0\nuntil performance ENDGAME 190");
  EXPECT_EQ(Manager().GetAllNoteSuccess(), 2);

  // The name "NULL" leaves the song without that stem. It must be written before StartChart, which
  // starts the song from this entry.
  Database::GetSongByDifficultyID("SD001")->audios[kVocalStem] = "NULL";
  StartChart({{10, {"x1"}}});
  Play("until performance ENDGAME 190");
  EXPECT_EQ(Manager().GetAllNoteSuccess(), 1);
}

TEST_F(ConcertTest, ASpecialMoveTriplesScoresAndForgivesMisses) {
  // The tap at 1 pays 300. The tap at 3, the second perfect in a row, pays 300 plus a bonus of 50,
  // tripled to 1050, which makes 1350. The note at 2 passes untouched without becoming a miss or
  // breaking the streak. The meter stays at the 3 points of the first tap, since hits during the
  // move add none. The note at 60 keeps the chart from running out meanwhile.
  StartChart({{1, {"x1"}}, {2, {"x1"}}, {3, {"x1"}}, {60, {"x1"}}});
  TapAt(1, 0);
  Manager().SetStateSpecialMove();
  TapAt(3, 0);
  EXPECT_EQ(Scores().GetScore(), 300 + 3 * (300 + 50));
  EXPECT_EQ(Scores().GetRockPoint(), 3);
  EXPECT_EQ(Misses(), 0);
  // The move began just after second 1 and lasts about ten seconds, so 10.9 and 11.2 lie on either
  // side of its end.
  RunTo(10.9);
  EXPECT_TRUE(Manager().IsStateSpecialMove());
  RunTo(11.2);
  EXPECT_EQ(Manager().GetState(), GAME_STATE::INGAME);

  // These two calls write the play's results into the song's record, so they must come before it
  // is read.
  Manager().UpdatePerformSpecialMoves();
  Manager().UpdatePerfectCombo();
  const SongDifficulty& record = *Database::GetSongDifficultyByID("SD001");
  EXPECT_EQ(record.TotalSpecialMoves, 1);
  EXPECT_EQ(record.perfectCombo, 2);
}

TEST_F(ConcertTest, AMeterThatFillsInTheLastTenSecondsStartsNoMoveAndStaysFull) {
  // A perfect tap is worth 3 points, so with this size a single one fills the meter.
  Scores().rules.ROCK_FULL_EASY = 3;
  StartChart({{1, {"x1"}}, {9, {"x1"}}});
  Play("robot touch 0\nuntil performance SPECIAL_MOVE 10\nuntil songTime 10");
  EXPECT_TRUE(Scores().IsRockFull());
  TrackingEventPlayedMission play;
  Manager().UpdateEventSingleMissionPlayed(play);
  EXPECT_EQ(play.totalSpecialMoveActivated, 1);
  EXPECT_EQ(play.specialMoveTriggered, 0);
}

TEST_F(ConcertTest, APausedPlayIsStoredAsInterruptedUntilItGoesOn) {
  // By second 5 the first tap is hit, the second is missed, and the hold has been missed at both
  // its start and its end, which gives longMissed 2. The total counts the hold once: three taps
  // and one hold make 4, including the tap at 60 that is still to come.
  StartChart({{1, {"x1"}}, {2, {"x1"}}, {3, {"$^1"}}, {4, {"@1"}}, {60, {"x1"}}});
  TapAt(1, 0);
  RunTo(5);
  Manager().OnPauseGame();
  const auto stored = nlohmann::json::parse(KeyValueStore::GetString("trackingPlayerMission"));
  const std::pair<const char*, int> expected[] = {
      {"resultGamePlay", 111515}, {"difficulty", 394685}, {"tapPerfect", 1}, {"tapMissed", 1},
      {"longMissed", 2},          {"totalNode", 4},       {"score", 300}};
  for (const auto& [field, value] : expected) EXPECT_EQ(stored.at(field), value) << field;
  // Resuming deletes the stored entry, so it exists only while the play stands still.
  Manager().OnResumeGame();
  EXPECT_FALSE(KeyValueStore::HasKey("trackingPlayerMission"));
}

TEST_F(ConcertTest, TheMostColourIsTheFirstOfThoseWithTheMostLiveNotes) {
  // With no note live the counts are equal and the first colour, GREEN, is returned. At -5 the
  // first row is live: colours 2 and 4 have two notes each, and the tie goes to the earlier one,
  // RED. At -4 the second row brings a third note of colour 4, so YELLOW wins. Its three notes
  // without a number do not win, though there are just as many.
  StartChart({{1, {"x4", "x4", "x2", "x2", "x1"}}, {2, {"x", "x", "x", "x4"}}});
  EXPECT_EQ(Manager().GetMostColor(), Define::COLORS::GREEN);
  RunTo(-5);
  EXPECT_EQ(Manager().GetMostColor(), Define::COLORS::RED);
  RunTo(-4);
  EXPECT_EQ(Manager().GetMostColor(), Define::COLORS::YELLOW);
}

TEST_F(ConcertTest, TheRemoteMeterSizeAppliesFromTheNextSongUnlessItIsUnsound) {
  const auto configure = [](std::string_view value) {
    // The doubled braces are fmt's escapes for literal ones; the single pair takes the value. The
    // sheet is encrypted because SetRockMeterConfig expects an envelope, not plain text.
    const std::string sheet =
        fmt::format(R"({{"RockMeter": [{{"ID": "ROCK_FULL_EASY", "Value": {}}}]}})", value);
    Scores().SetRockMeterConfig(VCrypto::Encrypt(sheet, Define::ENCRYPT_KEY_VERSION));
  };
  // Only the first of the three settings is usable. A size of 0 and a text that cannot be
  // decrypted must both leave the 30 in place, so one perfect tap fills 3 of 30, a tenth.
  configure("30");
  configure("0");
  Scores().SetRockMeterConfig("not an envelope");
  StartChart({{1, {"x1"}}});
  TapAt(1, 0);
  EXPECT_FLOAT_EQ(Scores().GetRockPointPercent(), 3.0f / 30);
}

TEST_F(ConcertTest, AHoldOutlastsAPauseAndASteadyFrameAllocatesNothing) {
  StartChart({{1, {"$^1"}}, {2, {"", "", "", "x2"}}, {5, {"@1"}}});
  Play("robot touch 0\nuntil songTime 1.5");
  // The robot's finger stays on the hold during the pause; the hold must go on afterwards without
  // a miss.
  Manager().OnPauseGameOnly();
  Play("wait 2");
  Manager().OnResumeGame();
  Play("until songTime 3.1");

  // Counting starts after the resume and the tap at 2 are over, so the frames contain nothing but
  // the running hold. The end is compared before any further run can allocate.
  const std::size_t before = AllocationsSoFar();
  for (int frame = 0; frame < 60; ++frame) driver->Frame();
  EXPECT_EQ(AllocationsSoFar(), before);
  RunTo(5.2);
  EXPECT_EQ(Misses(), 0);
}

TEST_F(ConcertTest, NextMovesTheCarouselOnlyToASongThatThePlayerMayPlay) {
  const struct {
    std::string_view played;
    bool nextVenueIsOpen;
    // The number of places the carousel must move, starting from index 0. SD006 appears twice to
    // show that the next venue being open decides there, while SD003 may move on with that venue
    // closed and SD060 stays put even with it open.
    int steps;
  } cases[] = {
      {"SD001", false, 0}, {"SD003", false, 1}, {"SD006", false, 0}, {"SD006", true, 1}, {"SD060", true, 0}};
  StartChart({{1, {"x1"}}});
  for (const auto& c : cases) {
    // A reference into the catalogue, so the changes reach the game. With no discs required, the
    // unlocked flag alone decides whether the venue is open.
    ConcertVenues& second = Database::GetConcertVenues().at(1);
    second.unlocked = c.nextVenueIsOpen;
    second.discRequirement = 0;
    Game& game = Game::Instance();
    game.SetSelectedSongDifficultyInfo(c.played, 0, Define::GAME_MODE::EASY);
    // Reset for every case, because OnNext would otherwise count on from the case before.
    game.mSongIndex = 0;
    Manager().OnNext();
    EXPECT_EQ(game.mSongIndex, c.steps) << c.played;
  }
}

}  // namespace
}  // namespace zarvo
