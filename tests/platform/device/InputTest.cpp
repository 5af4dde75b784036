#include <fmt/core.h>

#include "platform/device/Application.h"
#include "platform/device/Input.h"
#include "platform/device/Screen.h"
#include "support/EngineTest.h"

namespace zarvo {
namespace {

using testing::ElementsAre;

class InputTest : public EngineTest {
 protected:
  InputTest() { Screen::SetWindowSize(100, 100); }

  // The touches of the next frames, each as "Phase x".
  std::vector<std::string> Frames(int count) {
    std::vector<std::string> frames(count);
    for (std::string& frame : frames) {
      Step();
      for (const Touch& touch : Input::Touches()) {
        frame +=
            fmt::format("{}{} {:.0f}", frame.empty() ? "" : ", ", EnumName(touch.phase), touch.position.x);
      }
    }
    return frames;
  }

  Input& input = Global<Input>();
};

TEST_F(InputTest, AFingerHasOnePhaseAFrameAndLosesNone) {
  input.PressFinger(0, {0.1f, 0});
  input.PressFinger(1, {0.9f, 0});
  input.MoveFinger(0, {0.2f, 0});
  input.MoveFinger(0, {0.3f, 0});
  input.ReleaseFinger(0);
  input.PressFinger(0, {0.5f, 0});
  input.ReleaseFinger(0);
  input.MoveFinger(7, {0.7f, 0});
  EXPECT_THAT(Frames(6),
              ElementsAre("Began 10, Began 90", "Moved 30, Stationary 90", "Ended 30, Stationary 90",
                          "Stationary 90, Began 50", "Stationary 90, Ended 50", "Stationary 90"));
}

TEST_F(InputTest, ThePointerIsTheFirstRealFinger) {
  Input::BindKeyToPoint(Key::S, {20, 20});
  input.PressKey(Key::S);
  Step();
  EXPECT_EQ(Input::Pointer(), nullptr);
  EXPECT_TRUE(Input::IsKeyboardInUse());

  input.PressFinger(4, {});
  input.PressFinger(2, {});
  input.ReleaseFinger(4);
  Step(2);
  ASSERT_NE(Input::Pointer(), nullptr);
  EXPECT_EQ(Input::Pointer()->id, 4);
  EXPECT_EQ(Input::Pointer()->phase, TouchPhase::Ended);
  EXPECT_FALSE(Input::IsKeyboardInUse());
  Step();
  EXPECT_EQ(Input::Pointer(), nullptr);
}

TEST_F(InputTest, KeysStandInForFingers) {
  Input::BindKeyToPoint(Key::S, {20, 20});
  Input::BindKeyToFlick(Key::W, {30, 50}, {10, 50});
  input.PressKey(Key::S);
  input.PressKey(Key::W);
  input.ReleaseKey(Key::W);
  EXPECT_THAT(Frames(4), ElementsAre("Began 20, Began 30", "Stationary 20, Moved 10",
                                     "Stationary 20, Ended 10", "Stationary 20"));

  Input::UnbindKeys();
  input.ReleaseKey(Key::S);
  input.PressKey(Key::W);
  EXPECT_THAT(Frames(2), ElementsAre("Ended 20", ""));
}

TEST_F(InputTest, AKeyPressedAndReleasedInOneFrameTakesTwo) {
  input.PressKey(Key::Escape);
  input.ReleaseKey(Key::Escape);
  input.Type("ü");
  Step();
  EXPECT_TRUE(Input::KeyDown(Key::Escape) && Input::KeyHeld(Key::Escape) && !Input::KeyUp(Key::Escape));
  EXPECT_EQ(Input::Text(), "ü");
  Input::ForgetKeyDown(Key::Escape);
  EXPECT_FALSE(Input::KeyDown(Key::Escape));
  Step();
  EXPECT_TRUE(Input::KeyUp(Key::Escape) && !Input::KeyHeld(Key::Escape));
  EXPECT_EQ(Input::Text(), "");
}

struct Watcher : Component {
  void OnApplicationPause(bool paused) override { heard.push_back(paused ? "away" : "back"); }
  void OnScreenResized() override {
    heard.push_back(fmt::format("{}x{}", Screen::Width(), Screen::Height()));
  }

  std::vector<std::string> heard;
};

TEST_F(InputTest, LostFocusCancelsEverything) {
  input.PressFinger(0, {0.1f, 0});
  input.PressKey(Key::D);
  Step();
  const Watcher& watcher = SceneObject::Create("Watcher").AddComponent<Watcher>();
  input.PressFinger(1, {0.5f, 0});
  for (const bool away : {true, true, false}) Application::SetInBackground(away);
  EXPECT_THAT(Frames(2), ElementsAre("Canceled 10", ""));
  EXPECT_FALSE(Input::KeyHeld(Key::D));
  EXPECT_THAT(watcher.heard, ElementsAre("away", "back"));
}

TEST_F(InputTest, TouchesAndComponentsFollowTheScreensSize) {
  const Watcher& watcher = SceneObject::Create("Watcher").AddComponent<Watcher>();
  Screen::SetResolution(50, 50);
  Step(2);
  Screen::SetWindowSize(400, 200);
  input.PressFinger(0, {0.5f, 0});
  EXPECT_THAT(Frames(1), ElementsAre("Began 100"));
  EXPECT_THAT(watcher.heard, ElementsAre("50x50", "200x100"));
}

}  // namespace
}  // namespace zarvo
