/*
 * Routes spawning and killing to the right pool through one register shared by all managers. Awake
 * fills the register, Spawn looks a pool up by the address of the template, and Kill asks the
 * pools in turn whether the object is out from them. Where no pool answers, Spawn makes a plain
 * copy and Kill destroys the object, so callers need not know which templates are pooled.
 */
#include "core/pool/PoolManager.h"

#include "platform/engine/Global.h"
#include "platform/scene/Templates.h"

namespace zarvo {
namespace {

// One pool for each template. There are few, so the list is searched.
struct PoolRegister {
  std::vector<Handle<Pool>> currentPools;

  Handle<Pool>* Find(const SceneObject* templateObject) {
    for (Handle<Pool>& pool : currentPools) {
      // The handle of a destroyed pool is empty; it is skipped here, not removed.
      if (pool && pool->TemplateObject() == templateObject) return &pool;
    }
    return nullptr;
  }
};

}  // namespace

void PoolManager::Awake() {
  PoolRegister& pools = Global<PoolRegister>();
  // The list starts afresh, so pools that only an earlier manager registered are no longer found.
  pools.currentPools.clear();
  // A second pool for the same template takes over the first one's entry, so the last one visited
  // is used.
  const auto add = [&pools](Pool& pool) {
    Handle<Pool>* earlier = pools.Find(pool.TemplateObject());
    (earlier ? *earlier : pools.currentPools.emplace_back()) = &pool;
  };
  Object().ForEach<Pool>(add, /*activeChildrenOnly=*/true);
}

SceneObject& PoolManager::Spawn(const SceneObject& templateObject, const SpawnPlacement& placement) {
  const Handle<Pool>* pool = Global<PoolRegister>().Find(&templateObject);
  return pool ? (*pool)->Spawn(placement) : SpawnNonPooledObject(templateObject, placement);
}

SceneObject& PoolManager::SpawnNonPooledObject(const SceneObject& templateObject,
                                               const SpawnPlacement& placement) {
  SceneObject& copy = Instantiate(templateObject, placement.parent);
  placement.ApplyTo(copy);
  return copy;
}

void PoolManager::Kill(SceneObject& object) {
  for (const Handle<Pool>& pool : Global<PoolRegister>().currentPools) {
    if (pool && pool->IsResponsibleForObject(object)) return pool->Kill(object);
  }
  object.Destroy();
}

namespace SceneObjectExtensions {

SceneObject& Spawn(const SceneObject& templateObject, Vec3 worldPosition) {
  // The default scale of a placement is 1 and ApplyTo sets it in every case, so without this a
  // template scaled to 0.5 would come out at 1.
  return Spawn(templateObject,
               SpawnPlacement{.position = worldPosition, .scale = templateObject.LocalScale()});
}

// The position and rotation count as local, so the copy is placed relative to its parent and not
// to the world.
SceneObject& Spawn(const SceneObject& templateObject, SceneObject* parent) {
  return Spawn(templateObject, SpawnPlacement{.scale = templateObject.LocalScale(),
                                              .parent = parent,
                                              .useLocalPosition = true,
                                              .useLocalRotation = true});
}

SceneObject& Spawn(const SceneObject& templateObject, const SpawnPlacement& placement) {
  return PoolManager::Spawn(templateObject, placement);
}

void Kill(SceneObject& object) { PoolManager::Kill(object); }

}  // namespace SceneObjectExtensions
}  // namespace zarvo
