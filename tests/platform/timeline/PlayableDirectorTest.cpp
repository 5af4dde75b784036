/*
 * Drives a timeline director over a small scene and checks the walker's position, the director's
 * time and the signal texts gathered in one string. The fixture's members load the scene and look
 * up its parts in declaration order; the constructor then binds track 0 to the animator and track
 * 1 to the receiver and starts play, so each test begins with a running director.
 */
#include "platform/anim/Animator.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/SignalReceiver.h"
#include "support/EngineTest.h"

namespace zarvo {
namespace {

class PlayableDirectorTest : public EngineTest {
 protected:
  PlayableDirectorTest() {
    director.BindAnimator(0, walker.Get<Animator>());
    director.BindReceiver(1, &receiver);
    receiver.onSignal.Add(receiver, [this](std::string_view text) { heard += text; });
    director.Play();
  }

  SceneObject& scene = LoadScene(R"({"SignalReceiver": {}, "children": [{"name": "Walker", "Animator": {}}],
      "PlayableDirector": {"timeline": {"tracks": [
        {"name": "walker", "path": [[0, [0, 0, 0], 0], [4, [8, 0, 0], 0]]},
        {"signals": [{"time": 1, "text": "a"}, {"time": 2, "text": "b"}]}]}}})");
  SceneObject& walker = *scene.Find("Walker");
  PlayableDirector& director = *scene.Get<PlayableDirector>();
  SignalReceiver& receiver = *scene.Get<SignalReceiver>();
  std::string heard;
};

TEST_F(PlayableDirectorTest, AdvancesByItselfAndHoldsAtItsEnd) {
  RunFor(1.5);
  // The path covers 8 units in 4 seconds, so 1.5 seconds give x = 3.
  EXPECT_NEAR(walker.Position().x, 3, 1e-3);
  RunFor(5);
  EXPECT_NEAR(walker.Position().x, 8, 1e-3);
  EXPECT_EQ(director.CurrentTime(), 4);
  EXPECT_TRUE(director.IsLive());
  EXPECT_EQ(heard, "ab");
}

TEST_F(PlayableDirectorTest, SteppedByHandItStandsStillAndAnUnboundTrackLeavesItsPose) {
  director.StepTo(1.5);
  RunFor(1);
  EXPECT_EQ(walker.Position().x, 3);

  director.BindAnimator(0, nullptr);
  director.StepTo(0.5);
  director.StepTo(1.9);
  EXPECT_EQ(walker.Position().x, 3);
  // The step from 0.5 to 1.9 passes second 1 again, yet "a" is not heard twice.
  EXPECT_EQ(heard, "a");
}

TEST_F(PlayableDirectorTest, ASignalsListenerMayStopIt) {
  receiver.onSignal.Add(receiver, [this] { director.Stop(); });
  director.StepTo(3);
  // The step to 3 spans both signals, but the stop at "a" keeps "b" from sounding and leaves the
  // time at 0 instead of 3.
  EXPECT_EQ(heard, "a");
  EXPECT_EQ(director.CurrentTime(), 0);
}

}  // namespace
}  // namespace zarvo
