#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/Curve.h"
#include "platform/render/Skeleton.h"
#include "platform/scene/Component.h"

namespace zarvo {

// Plays one of its named states at a time, each a set of curves and timed events, and changes state
// on triggers and float parameters. The format is described in docs/content/scenes.md.
class Animator final : public Component {
 public:
  // Starts the state from that fraction of its length and poses it at once. A state asked for while
  // the animator is not running takes the place of the initial one when it is next enabled.
  void Play(std::string_view state, float fraction = 0);
  // Leaves the pose as it is until a state is played again.
  void Stop();
  // Stays set until a transition takes it.
  void SetTrigger(std::string_view trigger);
  void ResetTrigger(std::string_view trigger);
  void SetFloat(std::string_view parameter, float value);
  float GetFloat(std::string_view parameter) const;

  bool HasState(std::string_view state) const { return states_.contains(state); }
  std::string_view CurrentState() const { return currentName_; }
  // In seconds; 0 for an unknown state.
  float Length(std::string_view state) const;

  float speed = 1;

  void Describe(Fields& fields) override;
  void Expose(Actions& actions) override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  struct TimedEvent {
    float time = 0;
    Event call;

    void Describe(Fields& fields);
  };

  struct State {
    std::optional<float> length;
    bool loop = false;
    std::string next;
    std::string timeFrom;
    Curves curves;
    Asset<Motion> motion;
    float offset = 0;  // the time in the motion at the start of the state
    float fade = 0;    // seconds from the motion of the state before
    std::vector<TimedEvent> events;

    void Describe(Fields& fields);
    float Length() const;
  };

  struct Transition {
    std::string from, to, trigger, parameter;
    std::optional<float> above, below;

    void Describe(Fields& fields);
  };

  void PlayFromStart(std::string_view state) { Play(state); }
  void TakeTransition();
  void Pose(const State& state);
  // Calls the events up to `time`. False when one of them started another state.
  bool CallEventsUntil(float time);

  StringMap<State> states_;
  std::vector<Transition> transitions_;
  std::string initial_;
  bool unscaled_ = false;

  StringMap<float> parameters_;  // a trigger is 1 while it is set
  State* current_ = nullptr;
  std::string_view currentName_;
  float time_ = 0;
  float eventsCalledUntil_ = 0;
  unsigned plays_ = 0;
  bool resting_ = false;

  Handle<Skeleton> skeleton_;
  // The motion that is being faded from, held where it was left.
  Asset<Motion> leftMotion_;
  float leftTime_ = 0;
};

}  // namespace zarvo
