#pragma once

#include <array>
#include <vector>

#include "platform/scene/Component.h"

namespace zarvo {

// The tree of all live objects, and the life cycle of their components.
class World {
 public:
  World();

  SceneObject& Root() { return root_; }
  // The parent of the objects that belong to no scene.
  SceneObject& Persistent() { return *root_.Children().front(); }
  // Where objects without a parent go.
  SceneObject& ActiveScene() { return activeScene_ ? *activeScene_ : Persistent(); }
  void SetActiveScene(SceneObject* scene) { activeScene_ = scene; }

  // When set, it takes an error that escapes a component's step, and the others still get theirs.
  std::function<void(const std::exception&)> onStepError;

  // Starts what has not started, then steps every running component that has this phase.
  void Run(Phase phase);
  // Starts what has not started, so that nothing is drawn before its Start, and destroys the doomed.
  void EndFrame();
  void DestroyEverything();

  void NotifyApplicationPause(bool paused);
  void NotifyScreenResized();

 private:
  friend class Component;
  friend class SceneObject;

  void SwitchTree(SceneObject& top, bool active);
  void MarkTree(SceneObject& object, bool active);
  void Wake(Component& component);
  // Wakes, enables or disables the component, as its switches and its object's now ask.
  void Refresh(Component& component);
  void StartPending();
  void Doom(SceneObject& object);
  static void MarkDoomed(SceneObject& object);
  void DestroyDoomed();
  std::vector<Component*> AwakeComponents(const SceneObject& top) const;

  SceneObject root_{"World"};
  Handle<SceneObject> activeScene_;
  // By Phase, in script order: the started components that have that step, running or not.
  std::array<std::vector<Component*>, kPhaseCount> stepped_;
  std::vector<Handle<Component>> unstarted_;
  std::vector<Handle<SceneObject>> doomed_;
  // The components of the trees being switched; a hook that switches another tree stacks on top.
  std::vector<Component*> switching_;
};

}  // namespace zarvo
