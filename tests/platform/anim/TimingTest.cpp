/*
 * Checks how routines, tweens and animators pass time under a changing time scale, and what ends
 * them. Counter is the component they act on: routines, callbacks and animator events raise its
 * count, and curves write its colour. The tests set the scale, run a stretch of time and compare
 * the count or value with what the elapsed seconds allow.
 */
#include "platform/anim/Animator.h"
#include "support/EngineTest.h"

namespace zarvo {
namespace {

class Counter final : public Component {
 public:
  Routine CountEachSecond(int times) {
    for (int i = 0; i < times; ++i) {
      co_await Seconds(1);
      ++count;
    }
  }

  // The outer routine goes on only when the inner one has finished: two scaled seconds, then one
  // unscaled.
  Routine CountTwiceThenTen() {
    co_await CountEachSecond(2);
    co_await UnscaledSeconds(1);
    count += 10;
  }

  void Count() { ++count; }
  // These names are what the animator's JSON refers to, as in Counter.color.a and Counter.Count.
  void Describe(Fields& fields) override { fields("color", color); }
  void Expose(Actions& actions) override { actions("Count", &Counter::Count); }

  int count = 0;
  Color color;
};

class TimingTest : public EngineTest {
 protected:
  TimingTest() { AddComponentTypes<Counter>(); }

  Counter& counter = SceneObject::Create("Counter").AddComponent<Counter>();
};

TEST_F(TimingTest, RoutinesNestAndWaitOnTheClockTheyName) {
  counter.StartRoutine(counter.CountTwiceThenTen());
  Time::SetScale(0);
  RunFor(5);
  EXPECT_EQ(counter.count, 0);
  Time::SetScale(1);
  RunFor(2.1);
  EXPECT_EQ(counter.count, 2);
  // The unscaled second began at 2 s, so it ends although the scale is 0 again, and 2 + 10 gives
  // 12.
  Time::SetScale(0);
  RunFor(1);
  EXPECT_EQ(counter.count, 12);
}

TEST_F(TimingTest, DeactivationKillsRoutinesButOnlyDestructionKillsTweens) {
  int calls = 0;
  counter.StartRoutine(counter.CountEachSecond(5));
  counter.After(1, [&] { ++calls; });
  const Tween late = counter.After(3, [&] { ++calls; });
  counter.Object().SetActive(false);
  // Reactivation does not revive the routine, so the count stays 0. The tween due at 1 s fires
  // although the object is inactive then.
  counter.Object().SetActive(true);
  counter.Object().SetActive(false);
  RunFor(1.5);
  counter.Object().SetActive(true);
  RunFor(1);
  EXPECT_EQ(counter.count, 0);
  EXPECT_EQ(calls, 1);

  // At 2.5 s the tween due at 3 s is still pending, and destruction must cancel it.
  counter.Object().Destroy();
  RunFor(2);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(late.IsActive());
}

TEST_F(TimingTest, AtTimeScaleZeroOnlyUnscaledAndEmptyTweensMove) {
  float scaled = -1, unscaled = -1, empty = -1;
  Time::SetScale(0);
  counter.Animate(1, [&](float t) { scaled = t; });
  counter.Animate(1, [&](float t) { unscaled = t; })
      .SetEase(Ease::Linear)
      .SetUnscaled()
      .SetLoops(2, /*yoyo=*/true);
  counter.Animate(0, [&](float t) { empty = t; }).OnComplete([this] { counter.Count(); });
  RunFor(1.25);
  // It is 0 and not -1: the scaled tween has set its start value, but has not moved.
  EXPECT_EQ(scaled, 0);
  // After one second up, the yoyo has come back for 0.25 s: 1 - 0.25 = 0.75.
  EXPECT_NEAR(unscaled, 0.75, 1e-4);
  EXPECT_EQ(empty, 1);
  EXPECT_EQ(counter.count, 1);
}

TEST_F(TimingTest, AnAnimatorFollowsTriggersAndFloatsAndCallsEachEventOnce) {
  SceneObject& scene = LoadScene(R"({"Counter": {}, "children": [{"name": "Dot"}], "Animator": {
      "initial": "Idle",
      "states": {
        "Idle": {},
        "Flash": {"next": "Idle",
          "curves": {"Counter.color.a": [[0, 0], [1, 1]], "Dot:active": [[0, false], [1, true]]},
          "events": [{"time": 0, "call": "Counter.Count"}, {"time": 1, "call": "Counter.Count"}]},
        "Gauge": {"timeFrom": "Level", "curves": {"Dot:position.y": [[0, 0], [1, 8]]}}},
      "transitions": [{"from": "Idle", "to": "Flash", "trigger": "Go"},
                      {"to": "Gauge", "parameter": "Level", "above": 0}]}})");
  Animator& animator = *scene.Get<Animator>();
  const Counter& flashed = *scene.Get<Counter>();

  animator.SetTrigger("Go");
  RunFor(0.5);
  EXPECT_NEAR(flashed.color.a, 0.5, 1e-4);
  // A curve for one channel leaves the others as they were.
  EXPECT_EQ(flashed.color.r, 1);
  EXPECT_FALSE(scene.Find("Dot")->IsActive());
  // Flash ends on the way, and its event at the very end must still fire, once. Idle has no
  // curves, so Dot keeps its last state.
  RunFor(2);
  EXPECT_EQ(flashed.count, 2);
  EXPECT_TRUE(scene.Find("Dot")->IsActive());
  EXPECT_EQ(animator.CurrentState(), "Idle");

  animator.SetFloat("Level", 0.25f);
  Step();
  // Gauge takes its time from Level, not from the clock: 0.25 on a curve from 0 to 8 gives 2.
  EXPECT_EQ(scene.Find("Dot")->LocalPosition(), Vec3(0, 2, 0));
}

}  // namespace
}  // namespace zarvo
