/*
 * Runs tweens on a list of states that are used again. A Tween refers to a state together with the
 * id it was started under, and acts only while the two ids match and the owner lives. Advance
 * steps the running states; one that has finished, was killed or has lost its owner is emptied
 * there and goes to the spares.
 */
#include "platform/anim/Tween.h"

#include "platform/engine/Time.h"
#include "platform/scene/Component.h"

namespace zarvo {
namespace {

void Finish(TweenState& state) {
  // Cleared before the callbacks, so that a Kill or Complete from inside them does nothing.
  state.id = 0;
  // Two yoyo passes go there and back and so end at 0; three end at 1.
  const bool endsBackwards = state.yoyo && state.passes % 2 == 0;
  if (state.apply) state.apply(endsBackwards ? 0.0f : 1.0f);
  if (state.completed) state.completed();
}

void Step(TweenState& state) {
  state.elapsed += state.unscaled ? Time::UnscaledDelta() : Time::Delta();
  // A delay is negative elapsed time, and nothing is applied until it has passed.
  if (state.elapsed < 0) return;
  if (state.seconds <= 0 ||
      (state.passes != Tween::kForever && state.elapsed >= state.seconds * state.passes)) {
    return Finish(state);
  }
  if (!state.apply) return;

  const double passes = state.elapsed / state.seconds;
  const auto t = static_cast<float>(passes - std::floor(passes));
  // At 2 seconds a pass, 2.5 elapsed is 1.25 passes, so t is 0.25; with yoyo the second pass runs
  // back and 0.75 is eased instead.
  const bool backwards = state.yoyo && static_cast<std::int64_t>(passes) % 2 == 1;
  state.apply(Eased(state.ease, backwards ? 1 - t : t));
}

Tween TweenVector(SceneObject& object, void (SceneObject::*set)(Vec3), Vec3 from, Vec3 to, float seconds) {
  // The object is also the owner, and a tween without its owner is not stepped, so the reference
  // is not used once the object is gone.
  return Global<Tweens>().Start(object, seconds,
                                [&object, set, from, to](float t) { (object.*set)(Lerp(from, to, t)); });
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
  if (IsActive()) state_->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (IsActive()) state_->elapsed = -seconds;
  return *this;
}

Tween Tween::SetUnscaled() const {
  if (IsActive()) state_->unscaled = true;
  return *this;
}

Tween Tween::SetLoops(int passes, bool yoyo) const {
  if (IsActive()) {
    state_->passes = passes;
    state_->yoyo = yoyo;
  }
  return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const {
  if (IsActive()) state_->completed = std::move(action);
  return *this;
}

bool Tween::IsActive() const { return state_ && state_->id == id_ && state_->owner; }

void Tween::Kill() const {
  // Only marks the state. Advance takes it off the list, so a callback may kill a tween during the
  // walk.
  if (IsActive()) state_->id = 0;
}

void Tween::Complete() const {
  if (IsActive()) Finish(*state_);
}

Tween TweenLocalPosition(SceneObject& object, Vec3 to, float seconds) {
  return TweenVector(object, &SceneObject::SetLocalPosition, object.LocalPosition(), to, seconds);
}

Tween TweenPosition(SceneObject& object, Vec3 to, float seconds) {
  return TweenVector(object, &SceneObject::SetPosition, object.Position(), to, seconds);
}

Tween TweenScale(SceneObject& object, Vec3 to, float seconds) {
  return TweenVector(object, &SceneObject::SetLocalScale, object.LocalScale(), to, seconds);
}

Tween Tweens::Start(const Living& owner, float seconds, std::function<void(float)> apply) {
  if (spare_.empty()) spare_.emplace_back();
  // Splicing leaves the state at its address, so the references held by Tweens stay good.
  running_.splice(running_.end(), spare_, spare_.begin());
  TweenState& state = running_.back();
  state = {.id = ++started_,
           .owner = &owner,
           .apply = std::move(apply),
           .startFrame = Time::Frame(),
           .seconds = seconds};
  return {state, state.id};
}

void Tweens::KillAll(const Living& owner) {
  for (TweenState& state : running_) {
    if (state.owner.Get() == &owner) state.id = 0;
  }
}

void Tweens::Advance() {
  for (auto next = running_.begin(); next != running_.end();) {
    const auto state = next;
    // A tween started by a callback joins the end of the list and is reached in this same walk;
    // the frame check makes it wait for the next one.
    if (state->id != 0 && state->owner && state->startFrame != Time::Frame()) Step(*state);
    // This must come before the splice, after which state belongs to spare_.
    ++next;
    if (state->id == 0 || !state->owner) {
      *state = {};
      spare_.splice(spare_.end(), running_, state);
    }
  }
}

}  // namespace zarvo
