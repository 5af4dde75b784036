/*
 * Moves a clock along a timeline, poses the bound objects at each step and then fires the signals
 * that were passed. Update drives it by scaled time and StepTo by hand, and both end in Advance.
 * Bindings match the timeline's tracks by index, so Fit must follow a change of timeline.
 * `signalledUntil_` marks how far signals have been fired, apart from the clock itself.
 */
#include "platform/timeline/PlayableDirector.h"

#include "platform/anim/Animator.h"
#include "platform/timeline/SignalReceiver.h"

namespace zarvo {

void PlayableDirector::SetTimeline(Asset<TimelineAsset> timeline) {
  if (timeline != timeline_) {
    Stop();
    timeline_ = std::move(timeline);
    bindings_.clear();
  }
  Fit();
}

void PlayableDirector::BindAnimator(std::size_t track, Animator* animator) {
  // `at` throws for a track that does not exist, which also covers the unchecked access below.
  bindings_.at(track).animator = animator;
  bindings_[track].skeleton = animator ? animator->Object().GetInChildren<Skeleton>() : nullptr;
}

void PlayableDirector::BindReceiver(std::size_t track, SignalReceiver* receiver) {
  bindings_.at(track).receiver = receiver;
}

Animator* PlayableDirector::BoundAnimator(std::size_t track) const { return bindings_.at(track).animator; }

void PlayableDirector::Play() {
  if (!timeline_) return;
  Fit();
  state_ = State::Playing;
  // Play gives the clock back to Update; Resume does not.
  byHand_ = false;
}

void PlayableDirector::Pause() {
  if (IsLive()) state_ = State::Paused;
}

void PlayableDirector::Resume() {
  if (IsLive()) state_ = State::Playing;
}

void PlayableDirector::Stop() {
  state_ = State::Stopped;
  SetTime(0);
  // The next relative path then starts from where its object stands at that time.
  for (Binding& binding : bindings_) binding.origin.reset();
}

void PlayableDirector::SetTime(double time) {
  time_ = time;
  // FireSignals leaves out the mark itself, so the mark goes just below `time`, and a signal at
  // exactly that time still fires.
  signalledUntil_ = std::nextafter(time, -1.0);
}

void PlayableDirector::StepTo(double time) {
  byHand_ = true;
  if (IsLive()) Advance(time);
}

void PlayableDirector::Describe(Fields& fields) { fields("timeline", timeline_); }

void PlayableDirector::Awake() { Fit(); }

void PlayableDirector::Update() {
  if (state_ != State::Playing || byHand_) return;
  const double time = time_ + Time::Delta();
  Advance(timeline_->loop ? time : std::min(time, duration_));
}

void PlayableDirector::Fit() {
  duration_ = timeline_ ? timeline_->Duration() : 0;
  bindings_.resize(timeline_ ? timeline_->tracks.size() : 0);
}

void PlayableDirector::Advance(double time) {
  time_ = time;
  // A clip does not span its own end, so the last pose is taken just before it.
  const float last = std::nextafter(static_cast<float>(duration_), 0.0f);
  // With a loop of 4 seconds, time 9 is posed at 1, while `time_` stays 9.
  const double within = timeline_->loop && duration_ > 0 ? std::fmod(time, duration_) : time;
  const float posed = std::clamp(static_cast<float>(within), 0.0f, last);
  for (std::size_t i = 0; i < bindings_.size(); ++i) Pose(timeline_->tracks[i], bindings_[i], posed);
  FireSignals();
}

void PlayableDirector::Pose(const TimelineTrack& track, Binding& binding, float time) const {
  track.curves.Apply(time);
  for (const TimelineClip& clip : track.clips) {
    if (!binding.skeleton || !clip.motion || !clip.Spans(time)) continue;
    const float played = time - clip.start;
    binding.skeleton->Apply(clip.motion, clip.offset + played,
                            clip.fade > 0 ? Clamp01(played / clip.fade) : 1);
  }
  if (Animator* animator = binding.animator; animator && !track.path.empty()) {
    SceneObject& object = animator->Object();
    PathKey place = track.PathAt(time);
    if (track.relative) {
      // Taken once, before the path first moves the object. Taken at each step, it would add the
      // path to its own result.
      if (!binding.origin) binding.origin = {0, object.LocalPosition(), object.LocalEulerAngles().y};
      place.position = binding.origin->position + FromEuler({0, binding.origin->yaw, 0}) * place.position;
      place.yaw += binding.origin->yaw;
    }
    object.SetLocalPosition(place.position);
    object.SetLocalEulerAngles({0, place.yaw, 0});
  }
  // Children share the binding of their top track, and so its origin.
  for (const TimelineTrack& child : track.children) Pose(child, binding, time);
}

void PlayableDirector::FireSignals() {
  // Stepping back fires nothing and leaves the mark where it was.
  if (time_ <= signalledUntil_) return;
  // The mark moves before any listener is called, so one that steps the director does not fire the
  // same signals again.
  const double from = std::exchange(signalledUntil_, time_);
  // A listener may stop the director, and even hand it another timeline.
  const Asset<TimelineAsset> timeline = timeline_;
  for (std::size_t i = 0; i < timeline->tracks.size(); ++i) {
    for (const TimelineSignal& signal : timeline->tracks[i].signals) {
      // Asked before each signal, since the last listener may have changed `bindings_`, and `i`
      // would no longer fit.
      if (!IsLive() || timeline != timeline_) return;
      SignalReceiver* receiver = bindings_[i].receiver;
      if (receiver && signal.time > from && signal.time <= time_) receiver->onSignal(Argument(signal.text));
    }
  }
}

}  // namespace zarvo
