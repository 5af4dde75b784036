#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/timeline/TimelineAsset.h"

namespace zarvo {

class Animator;
class SignalReceiver;
class Skeleton;

// Plays a timeline. Once played it advances on scaled time and holds at its end, until someone steps
// it by hand; from then on it moves only by hand.
class PlayableDirector final : public Component {
 public:
  const Asset<TimelineAsset>& Timeline() const { return timeline_; }
  // Another timeline than the present one stops the director and drops the bindings.
  void SetTimeline(Asset<TimelineAsset> timeline);
  double Duration() const { return duration_; }

  // Tracks are named by their position in the timeline; null unbinds.
  void BindAnimator(std::size_t track, Animator* animator);
  void BindReceiver(std::size_t track, SignalReceiver* receiver);
  Animator* BoundAnimator(std::size_t track) const;

  // From the present time.
  void Play();
  void Pause();
  void Resume();
  // Back to time 0, leaving the pose as it is.
  void Stop();
  // Playing or paused. Only then does it pose anything.
  bool IsLive() const { return state_ != State::Stopped; }

  double CurrentTime() const { return time_; }
  // Moves without posing, and passes over the signals on the way.
  void SetTime(double time);
  // Poses everything at that time, then fires the signals crossed since the furthest step so far.
  void StepTo(double time);

  void Describe(Fields& fields) override;
  void Awake() override;
  void Update() override;
  void OnDisable() override { Stop(); }

 private:
  enum class State { Stopped, Playing, Paused };

  struct Binding {
    Handle<Animator> animator;
    Handle<Skeleton> skeleton;  // the animator's, if it has one
    Handle<SignalReceiver> receiver;
    std::optional<PathKey> origin;  // of a relative path, taken when it is first posed
  };

  void Fit();
  void Advance(double time);
  void Pose(const TimelineTrack& track, Binding& binding, float time) const;
  void FireSignals();

  Asset<TimelineAsset> timeline_;
  std::vector<Binding> bindings_;  // by track
  double duration_ = 0;
  double time_ = 0;
  double signalledUntil_ = -1;
  State state_ = State::Stopped;
  bool byHand_ = false;
};

}  // namespace zarvo
