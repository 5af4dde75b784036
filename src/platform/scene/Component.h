#pragma once

#include "platform/anim/Tween.h"
#include "platform/data/Fields.h"
#include "platform/engine/Time.h"
#include "platform/scene/Event.h"
#include "platform/scene/Links.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"

namespace zarvo {

// A piece of behaviour on a scene object. The engine calls the hooks in the order in which they are
// declared; overrides are public. A constructor may run on the loading thread and only sets defaults.
class Component : public Living {
 public:
  virtual ~Component() = default;

  // Names the fields that data files set and animations move.
  virtual void Describe(Fields&) {}
  // Names the operations that buttons, animation events and signals call from data files.
  virtual void Expose(Actions&) {}

  // Once, when its object first becomes active. All that become active together wake first.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, before its first step.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  // Only for a component that woke.
  virtual void OnDestroy() {}

  // The application went to the background or came back.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnScreenResized() {}
  // An animation wrote to one of its fields.
  virtual void OnAnimated() {}

  SceneObject& Object() const { return *object_; }
  const ComponentType& Type() const { return *type_; }

  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }
  // Enabled, and on an active object.
  bool IsRunning() const { return running_; }

  // Runs the routine up to its first wait. It dies when the object is deactivated, and does not
  // start on an inactive one.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // Calls `action` after that much scaled time, active or not, unless this component is destroyed.
  Tween After(float seconds, std::function<void()> action) const;
  // Calls `apply` every frame with a progress that eases from 0 to 1, on the same terms.
  Tween Animate(float seconds, std::function<void(float)> apply) const;
  // Ends this component's tweens and delayed calls without completing them.
  void KillTweens() const;

 private:
  friend class ObjectBuilder;
  friend class SceneObject;
  friend class World;

  SceneObject* object_ = nullptr;
  const ComponentType* type_ = nullptr;
  int order_ = 0;
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
  bool started_ = false;
};

// The object that holds all loaded scenes.
SceneObject& WorldRoot();

// The first T in the loaded scenes, active or not. This searches; keep the result.
template <class T>
T* FindComponent() {
  return WorldRoot().GetInChildren<T>();
}

}  // namespace zarvo
