#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace zarvo {

// Where a spawned copy goes. Position and rotation are in the world's space unless marked as local.
struct SpawnPlacement {
  Vec3 position;
  Quat rotation;
  Vec3 scale{1};
  SceneObject* parent = nullptr;  // null for the top of the active scene
  bool useLocalPosition = false;
  bool useLocalRotation = false;

  void ApplyTo(SceneObject& object) const;
};

// Inactive copies of one template, reused in the order in which they came back. It grows to the most
// that were ever out at once.
class Pool : public Component {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;

  SceneObject& Spawn(const SpawnPlacement& placement);
  // Takes the copy back. An object that is not out from this pool is destroyed.
  void Kill(SceneObject& object);
  bool IsResponsibleForObject(const SceneObject& object) const;

  SceneObject* TemplateObject() const { return templateObject; }

 private:
  SceneObject* TakePooled();
  void PutAway(SceneObject& object);

  Handle<SceneObject> templateObject;
  int initialPoolsize = 10;
  std::vector<Handle<SceneObject>> pooledInstances;
  std::vector<Handle<SceneObject>> aliveInstances;
};

}  // namespace zarvo
