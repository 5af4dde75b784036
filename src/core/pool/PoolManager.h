#pragma once

#include "core/pool/Pool.h"

namespace zarvo {

// Finds the pool of a template among the pools on and below the manager that woke last.
class PoolManager : public Component {
 public:
  void Awake() override;

  // A template without a pool is simply copied.
  static SceneObject& Spawn(const SceneObject& templateObject, const SpawnPlacement& placement);
  static SceneObject& SpawnNonPooledObject(const SceneObject& templateObject,
                                           const SpawnPlacement& placement);
  // Gives the object back to its pool, or destroys it when it is out from none.
  static void Kill(SceneObject& object);
};

// The usual ways to spawn. The short forms keep the template's scale and give no rotation.
namespace SceneObjectExtensions {

SceneObject& Spawn(const SceneObject& templateObject, Vec3 worldPosition = {});
SceneObject& Spawn(const SceneObject& templateObject, SceneObject* parent);
SceneObject& Spawn(const SceneObject& templateObject, const SpawnPlacement& placement);
void Kill(SceneObject& object);

}  // namespace SceneObjectExtensions
}  // namespace zarvo
