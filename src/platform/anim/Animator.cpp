/*
 * Carries one state through time, writes its pose and calls its events. Each Update first looks
 * for a transition, even while resting, then moves time_, poses, calls the events it passed, and
 * at the end loops, goes on to the next state or rests. Posing and events may call back into Play
 * or Stop, so current_ and plays_ are compared again afterwards.
 */
#include "platform/anim/Animator.h"

#include "platform/engine/Log.h"

namespace zarvo {

void Animator::Play(std::string_view state, float fraction) {
  const auto found = states_.find(state);
  if (found == states_.end())
    return Log::Error("The animator of {} has no state \"{}\"", Object().Name(), state);

  leftMotion_ = current_ ? current_->motion : nullptr;
  leftTime_ = current_ ? current_->offset + time_ : 0;
  currentName_ = found->first;
  current_ = &found->second;
  time_ = fraction * current_->Length();
  // CallEventsUntil leaves out its lower bound, so starting a hair below time_ lets an event at
  // exactly that time be called.
  eventsCalledUntil_ = std::nextafter(time_, -1.0f);
  resting_ = false;
  ++plays_;
  Pose(*current_);
}

void Animator::Stop() {
  current_ = nullptr;
  currentName_ = {};
  // Counted like a play, so that CallEventsUntil breaks off when an event stops the animator.
  ++plays_;
}

void Animator::SetTrigger(std::string_view trigger) { SetFloat(trigger, 1); }

void Animator::ResetTrigger(std::string_view trigger) { SetFloat(trigger, 0); }

void Animator::SetFloat(std::string_view parameter, float value) {
  if (const auto found = parameters_.find(parameter); found != parameters_.end()) {
    found->second = value;
  } else {
    parameters_.emplace(parameter, value);
  }
}

float Animator::GetFloat(std::string_view parameter) const {
  const auto found = parameters_.find(parameter);
  return found != parameters_.end() ? found->second : 0;
}

float Animator::Length(std::string_view state) const {
  const auto found = states_.find(state);
  return found != states_.end() ? found->second.Length() : 0;
}

void Animator::Describe(Fields& fields) {
  fields("states", states_);
  fields("transitions", transitions_);
  fields("initial", initial_);
  fields("unscaled", unscaled_);
  fields("speed", speed);
}

void Animator::Expose(Actions& actions) {
  actions("Play", &Animator::PlayFromStart);
  actions("SetTrigger", &Animator::SetTrigger);
}

void Animator::OnEnable() {
  if (!current_ && !initial_.empty()) Play(initial_);
}

void Animator::Update() {
  TakeTransition();
  if (!current_ || resting_) return;

  State& state = *current_;
  const float length = state.Length();
  if (!state.timeFrom.empty()) {
    // Here a parameter sets the time: 0.25 in a state of 2 seconds poses it at 0.5. Such a state
    // calls no events and does not end by itself.
    time_ = Clamp01(GetFloat(state.timeFrom)) * length;
    return Pose(state);
  }

  const float reached = time_ + speed * (unscaled_ ? Time::UnscaledDelta() : Time::Delta());
  const bool wraps = state.loop && length > 0 && reached >= length;
  // In a looping state of 2 seconds, reaching 2.3 wraps to 0.3; without the loop the time stays at
  // 2.
  time_ = wraps ? std::fmod(reached, length) : std::min(reached, length);
  Pose(state);
  if (current_ != &state || !CallEventsUntil(std::min(reached, length)) || reached < length) return;

  if (wraps) {
    // The events up to the end have been called. Starting again from -1 takes in those of the new
    // pass, one at 0 included.
    eventsCalledUntil_ = -1;
    CallEventsUntil(time_);
  } else if (!state.next.empty()) {
    Play(state.next);
  } else {
    resting_ = true;
  }
}

void Animator::OnDisable() {
  Stop();
  // A trigger left set would otherwise be taken when the animator is enabled again.
  for (auto& [name, value] : parameters_) value = 0;
}

void Animator::TakeTransition() {
  for (const Transition& transition : transitions_) {
    const bool triggered = !transition.trigger.empty();
    // An empty from matches every state. Without a trigger it must not lead to the state already
    // playing, or that state would start over each frame.
    if (transition.from.empty() ? transition.to == currentName_ && !triggered
                                : transition.from != currentName_)
      continue;

    const float value = GetFloat(triggered ? transition.trigger : transition.parameter);
    if ((triggered && value == 0) || (transition.above && value <= *transition.above) ||
        (transition.below && value >= *transition.below)) {
      continue;
    }
    if (triggered) ResetTrigger(transition.trigger);
    return Play(transition.to);
  }
}

void Animator::Pose(const State& state) {
  if (state.motion && !skeleton_) skeleton_ = Object().GetInChildren<Skeleton>();
  if (state.motion && skeleton_) {
    const float fade = std::min(state.fade, state.Length() / 2);
    // A fade of 0 drops the old motion at once and the new one gets the full weight of 1.
    // Otherwise the weight grows with time: 0.1 seconds into a fade of 0.4 it is 0.25.
    if (time_ >= fade) leftMotion_ = nullptr;
    skeleton_->ApplyBeneath(leftMotion_, leftTime_);
    skeleton_->ApplyBeneath(state.motion, state.offset + time_, leftMotion_ ? time_ / fade : 1);
  }
  state.curves.Apply(time_);
}

bool Animator::CallEventsUntil(float time) {
  // Moved on before the calls, so that a Play made by an event keeps the value it sets.
  const float from = std::exchange(eventsCalledUntil_, time);
  const unsigned plays = plays_;
  for (TimedEvent& event : current_->events) {
    if (event.time > from && event.time <= time) event.call();
    if (plays_ != plays) return false;
  }
  return true;
}

void Animator::TimedEvent::Describe(Fields& fields) {
  fields.Required("time", time);
  fields.Required("call", call);
}

void Animator::State::Describe(Fields& fields) {
  fields("length", length);
  fields("loop", loop);
  fields("next", next);
  fields("timeFrom", timeFrom);
  fields("curves", curves);
  fields("motion", motion);
  fields("offset", offset);
  fields("fade", fade);
  fields("events", events);
}

float Animator::State::Length() const {
  if (length) return *length;
  // Without a given length, whatever ends last decides: curves of 1.5 seconds, a motion of 3 from
  // offset 1 and an event at 2.5 make 2.5.
  float last = std::max(curves.Length(), motion ? motion->length - offset : 0);
  for (const TimedEvent& event : events) last = std::max(last, event.time);
  return last;
}

void Animator::Transition::Describe(Fields& fields) {
  fields("from", from);
  fields.Required("to", to);
  fields("trigger", trigger);
  fields("parameter", parameter);
  fields("above", above);
  fields("below", below);
}

}  // namespace zarvo
