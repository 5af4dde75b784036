/*
 * Moves one finger by pixels and checks what the lanes and the shared touch input make of it. Each
 * helper runs a frame after its action, so a press, a move or a lift is seen alone. That matters
 * because taps and swipes last for one frame only.
 */
#include "performance/PerformanceTest.h"
#include "performance/input/GameInput.h"

namespace zarvo {
namespace {

class TouchTest : public PerformanceTest {
 protected:
  // Starting a chart also launches the game, so the lanes exist before a test asks for their
  // input.
  void SetUp() override { StartChart({{1, {"x1"}}}); }

  static const GameInput& LaneInput(int lane) {
    return *ActivatorsManager::Instance().OfLane(lane).Object().Get<GameInput>();
  }

  void Down(Vec2 pixel) {
    Global<Input>().PressFinger(0, pixel / Screen::Size());
    driver->Frame();
  }
  void Move(Vec2 pixel) {
    Global<Input>().MoveFinger(0, pixel / Screen::Size());
    driver->Frame();
  }
  void Up() {
    Lift();
    driver->Frame();
  }
};

TEST_F(TouchTest, AFingerTapsOnceThenHoldsAndASeamCountsForBothLanes) {
  const TouchInput& fingers = *TouchInput::Instance();
  // On the seam between lanes 2 and 3, so both see a tap on their border and neither sees one on
  // the lane itself.
  Down({640, 122});
  EXPECT_TRUE(LaneInput(2).IsTapOnRightBorderLane() && LaneInput(3).IsTapOnLeftBorderLane());
  EXPECT_FALSE(LaneInput(2).IsTapOnLane() || LaneInput(1).IsTap() || LaneInput(2).IsHolding());
  driver->Frame();
  EXPECT_TRUE(LaneInput(2).IsHolding() && LaneInput(3).IsHolding());
  EXPECT_FALSE(fingers.HasAnyTap() || fingers.HasAnySwipe());

  Up();
  // Soon after the lift, so it counts as a double tap; after the wait of 0.5 second below it no
  // longer does.
  Down({560, 122});
  EXPECT_TRUE(fingers.HasAnyDoubleTap() && LaneInput(2).IsStartOnMe() && !LaneInput(3).IsTap());
  Up();
  driver->Wait(0.5);
  Down({560, 122});
  EXPECT_FALSE(fingers.HasAnyDoubleTap());
}

TEST_F(TouchTest, ASwipeIsEveryMoveOutsideTheDeadZone) {
  const GameInput& lane = LaneInput(0);
  Down({640, 360});
  Move({648, 360});
  EXPECT_FALSE(lane.IsSwipeRight());
  // Only 3 pixels from the last position but 11 from the press, so distance is measured from where
  // the finger went down. That is also why the last move is an exact diagonal: 90 left and 90
  // down.
  Move({651, 360});
  EXPECT_TRUE(lane.IsSwipeRightOnRightSide());
  driver->Frame();
  EXPECT_FALSE(lane.IsSwipeRight());
  Move({640, 450});
  EXPECT_TRUE(lane.IsSwipeUpOnLeftSide()) << "the very middle is left";
  Move({550, 270});
  EXPECT_TRUE(lane.IsSwipeDown() && !lane.IsSwipeLeft()) << "a diagonal is upright";
}

TEST_F(TouchTest, KeysStayOnTheirRingsWhenTheWindowChanges) {
  // The rings move with the window, so keys that kept their old positions would press beside them.
  // The second resize comes while a hold is on its way; its start and end give the two successes.
  Screen::SetWindowSize(800, 600);
  Play("robot keys 0");
  RunTo(1.5);
  EXPECT_EQ(Manager().GetAllNoteSuccess(), 1);
  StartChart({{1, {"$^1"}}, {2, {"@1"}}});
  Screen::SetWindowSize(2400, 1080);
  RunTo(2.5);
  EXPECT_EQ(Manager().GetAllNoteSuccess(), 2);
}

}  // namespace
}  // namespace zarvo
