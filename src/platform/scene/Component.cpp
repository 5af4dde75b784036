/*
 * Passes a component's requests on to the shared World, Routines and Tweens, naming the component
 * as owner so that StopAll and KillAll can end what it started.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Routines.h"
#include "platform/scene/World.h"

namespace zarvo {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Before the component has woken only the flag is kept, and World is not told.
  if (awake_) Global<World>().Refresh(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
  return Global<Routines>().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { Global<Routines>().Stop(id); }

void Component::StopAllRoutines() { Global<Routines>().StopAll(*this); }

Tween Component::After(float seconds, std::function<void()> action) const {
  // A tween with nothing to apply, of which only the completion counts.
  return Animate(seconds, nullptr).OnComplete(std::move(action));
}

Tween Component::Animate(float seconds, std::function<void(float)> apply) const {
  return Global<Tweens>().Start(*this, seconds, std::move(apply));
}

void Component::KillTweens() const { Global<Tweens>().KillAll(*this); }

SceneObject& WorldRoot() { return Global<World>().Root(); }

}  // namespace zarvo
