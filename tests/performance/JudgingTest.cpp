/*
 * Plays small charts with exact timing and checks how taps, swipes, holds and drags are graded,
 * missed or left alone. The tests move the song to a given time, then press, slide or lift
 * simulated fingers. Results are read from the hit counters, from the list of missed note times
 * and from the notes left on a lane. Since a wrong judgement can show as a miss, a lost combo or a
 * note that stays alive, several tests check more than one of these.
 */
#include "core/define/Switches.h"
#include "performance/PerformanceTest.h"
#include "platform/audio/AudioSource.h"

namespace zarvo {
namespace {

using Define::NOTE_TYPE;
using Define::TRIGGER;
using testing::ElementsAre;

class JudgingTest : public PerformanceTest {
 protected:
  // Counts a single grade, so the default form ignores hits that were merely great or cool.
  static int Hits(NOTE_TYPE kind, TRIGGER grade = TRIGGER::PERFECT) {
    return Manager().GetNoteSuccessType(kind, grade);
  }
};

TEST_F(JudgingTest, PerfectLastsFromAbout80MsEarlyTo110LateOnEveryLaneAndScreen) {
  // Offsets in seconds from the note, 10 to 15 milliseconds on either side of the two limits.
  const std::pair<double, TRIGGER> tries[] = {{-0.095, TRIGGER::GREAT},
                                              {-0.07, TRIGGER::PERFECT},
                                              {0.095, TRIGGER::PERFECT},
                                              {0.125, TRIGGER::GREAT}};
  std::vector<ChartRow> rows;
  // One note per try and lane, half a second apart. Note 7, for example, is try 1 on lane 1: due
  // at 4.5 and tapped 0.07 early.
  for (int i = 0; i < 4 * kLaneCount; ++i)
    rows.emplace_back(ChartRow{1 + 0.5f * static_cast<float>(i)}).lanes[i % kLaneCount] = "x1";
  // Frames of 4 milliseconds keep a tap well within the margins of the tries; longer frames could
  // carry it over a limit. Set before Launch, and RunTo uses the same value.
  options.framesPerSecond = 250;
  Launch();

  for (const auto& [width, height] :
       {std::pair{1280, 720}, {1600, 720}, {960, 720}, {800, 800}, {720, 1280}}) {
    Screen::SetWindowSize(width, height);
    StartChart(rows);
    for (int i = 0; i < std::ssize(rows); ++i) {
      const auto [offset, grade] = tries[i / kLaneCount];
      const int before = Hits(NOTE_TYPE::SHORT, grade);
      TapAt(rows[i].time + offset, i % kLaneCount);
      EXPECT_EQ(Hits(NOTE_TYPE::SHORT, grade), before + 1)
          << width << "x" << height << ", lane " << i % kLaneCount << ", " << offset;
    }
  }
}

TEST_F(JudgingTest, ATapJustTooEarlyBreaksTheComboAndOneFarTooEarlyDoesNot) {
  StartChart({{1, {"", "", "x1"}}, {3, {"", "", "x1"}}});
  TapAt(1, 2);
  // A full second early is ignored. At 2.7 the tap is near enough to cost the combo, but it does
  // not use up the note, which is still hit perfectly at 3.
  TapAt(2, 2);
  EXPECT_EQ(Scores().GetCombo(), 1);
  TapAt(2.7, 2);
  EXPECT_EQ(Scores().GetCombo(), 0);
  TapAt(3, 2);
  EXPECT_EQ(Hits(NOTE_TYPE::SHORT), 2);
}

TEST_F(JudgingTest, ARestingFingerFreezesItsLaneUntilItLifts) {
  StartChart({{1, {"x1"}}, {1.5, {"x1"}}, {9, {"x1"}}});
  RunTo(1);
  Press(0);
  RunTo(4);
  // The finger took the note at 1 and stayed down. The note at 1.5 has long passed its ring but is
  // not counted as missed until the finger lifts.
  EXPECT_EQ(Misses(), 0);
  Lift();
  RunTo(4.1);
  EXPECT_THAT(Manager().listTimeMissNote, ElementsAre(1.5));
  EXPECT_EQ(NotesOn(0).size(), 1);
}

TEST_F(JudgingTest, ASwipeTakesItsDirectionOnItsHalf) {
  StartChart({{1, {"", "l1", "", "", "l1"}}, {2, {"", "r1"}}, {3, {"", "u1"}}, {4, {"", "", "", "", "d1"}}});
  // On the right half only the note of lane 4 is taken. Its twin on lane 1 stays, so that lane
  // still has three notes and the twin is missed later.
  SwipeAt(1, 0.8f, {-1, 0});
  EXPECT_EQ(NotesOn(1).size(), 3);
  // The wrong way for "r1", so the note at 2 is missed too. Three of the five swipes remain as
  // hits.
  SwipeAt(2, 0.2f, {-1, 0});
  SwipeAt(3, 0.2f, {0, 1});
  SwipeAt(4, 0.8f, {0, -1});
  EXPECT_EQ(Hits(NOTE_TYPE::SWIPE), 3);
  EXPECT_THAT(Manager().listTimeMissNote, ElementsAre(1, 2));
  EXPECT_EQ(Manager().audioSources[0]->Volume(), 1) << "a swipe mutes nothing";
}

TEST_F(JudgingTest, TwoHandsSwipingTheSameWayAtOnceTakeTheNoteOfEachHalf) {
  StartChart({{1, {"", "l1", "", "", "l1"}}, {2, {"", "r1", "", "", "r1"}}});
  for (const auto& [time, way] : {std::pair{1.0, Vec2(-1, 0)}, std::pair{2.0, Vec2(1, 0)}}) {
    RunTo(time);
    // Both fingers press, move and lift before a single frame runs, so neither swipe may overwrite
    // the other. SwipeAt could not test that, as it runs frames after its one finger.
    for (const auto& [finger, x] : {std::pair{1, 0.2f}, std::pair{2, 0.8f}}) {
      Global<Input>().PressFinger(finger, {x, 0.7f});
      Global<Input>().MoveFinger(finger, Vec2(x, 0.7f) + 0.05f * way);
      Global<Input>().ReleaseFinger(finger);
    }
    for (int frame = 0; frame < 3; ++frame) driver->Frame();
  }
  EXPECT_EQ(Hits(NOTE_TYPE::SWIPE), 4);
  EXPECT_EQ(Misses(), 0);
}

TEST_F(JudgingTest, EachHoldOfALaneHasItsOwnFirstContactAndGrade) {
  StartChart({{1, {"$^1"}}, {1.2, {"@1"}}, {3, {"$^1"}}, {4, {"@1"}}});
  // Pressed 0.13 early, outside the perfect range, so a grade carried over from this hold would
  // spoil the second one.
  RunTo(0.87);
  Press(0);
  RunTo(1.3);
  Lift();

  RunTo(3);
  const int before = Scores().GetScore();
  // Without the reset, a streak from the first hold could add its bonus of 50 to the 300 checked
  // below.
  Scores().ResetStreakPerfect();
  Press(0);
  driver->Frame();
  EXPECT_EQ(Scores().GetScore() - before, 300);
  RunTo(3.6);
  // Each tick pays 60 and the streak bonus of 50, so the two add 220 and the total is 520.
  EXPECT_EQ(Scores().GetScore() - before, 300 + 2 * (60 + 50)) << "two ticks";
  // While held, the head stays at its ring, which is depth 0.
  EXPECT_EQ(NotesOn(0).front()->Depth(), 0);
  RunTo(4.1);
  EXPECT_EQ(Misses(), 0);
  EXPECT_FALSE(Manager().HasLiveNotes());
}

TEST_F(JudgingTest, AHoldLetGoMovesOnFromItsRingAndCanBeCaughtAgain) {
  StartChart({{1, {"", "$^1"}}, {5, {"", "@1"}}});
  for (const double pressedAt : {0.9, 3.0}) {
    RunTo(pressedAt);
    Press(1);
    RunTo(pressedAt + 1);
    const Note& head = *NotesOn(1).front();
    ASSERT_TRUE(head.IsHolding());
    Lift();
    RunTo(pressedAt + 1.2);
    // Depth falls below 0 past the ring. At 3.6 units a second, the 0.2 second since the finger
    // lifted gives -0.72.
    EXPECT_NEAR(head.Depth(), -0.2 * 3.6, 0.15);
    EXPECT_EQ(head.GetColor(), Define::COLORS::GRAY);
  }
  // Catching the hold twice earns nothing: its start and end are both missed because it was let go
  // each time.
  EXPECT_EQ(Misses(), 2);
  RunTo(5.6);
  EXPECT_FALSE(Manager().HasLiveNotes());
  EXPECT_EQ(Manager().GetAllNoteSuccess(), 0);
}

TEST_F(JudgingTest, ADragMustBeFollowedAcrossItsLanes) {
  const std::vector<ChartRow> drag = {{1, {"", "", "$^1"}}, {2, {"", "^1", "<1"}}, {3, {"", "@1"}}};
  for (const bool follows : {true, false}) {
    StartChart(drag);
    RunTo(1);
    Press(2);
    // Just after the drag changes lanes at 2, so sliding now is still in time. Without the slide
    // the start counts, but the turn at 2 and the end at 3 are missed.
    RunTo(2.05);
    if (follows) Slide(1);
    RunTo(3.6);
    Lift();
    EXPECT_THAT(Manager().listTimeMissNote,
                testing::ElementsAreArray(follows ? std::vector<float>() : std::vector<float>{2, 3}));
    EXPECT_FALSE(Manager().HasLiveNotes());
  }
}

TEST_F(JudgingTest, GreyNotesAndReusedNotesAreJudgedLikeAnyOther) {
  // Marks without a colour number make grey notes. The start and end of the hold and the sixty
  // taps make 62, the last of them due at 19.7.
  std::vector<ChartRow> rows = {{1, {"$^"}}, {1.5, {"@"}}};
  for (int i = 0; i < 60; ++i) rows.push_back({2 + 0.3f * static_cast<float>(i), {"x"}});
  StartChart(rows);
  RunTo(8);
  const int missed = Misses();
  Play("robot touch 0");
  RunTo(20);
  // The robot joins at 8, when one note may already be too late for it. The sum below proves that
  // no note was judged twice or dropped.
  EXPECT_LE(Misses(), missed + 1);
  EXPECT_EQ(Misses() + Manager().GetAllNoteSuccess(), 62);
}

TEST_F(JudgingTest, AutoplayTakesEveryKindOfNote) {
  StartChart({{1, {"x1"}},
              {2, {"", "^1", "$<1"}},
              {3, {"", "@1"}},
              {4, {"*", "l1", "", "", "r1", "*"}},
              {5, {"", "u1"}}});
  Define::ENABLE_AUTOPLAY() = true;
  RunTo(5.5);
  EXPECT_EQ(Misses(), 0);
  EXPECT_FALSE(Manager().HasLiveNotes());
  // The pair of swipes at 4 really folded the outer lanes; they were not merely counted as hits.
  EXPECT_EQ(Manager().visibleLinesIndex, 0b011110);
}

}  // namespace
}  // namespace zarvo
