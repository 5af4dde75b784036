#pragma once

#include "core/pool/PoolManager.h"

namespace zarvo {

// Spawns one template and hands out the T of each copy.
template <class T>
class GenericFactory : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("templateObject", templateObject); }

  // Takes nothing, a world position, a parent or a SpawnPlacement, as SceneObjectExtensions::Spawn does.
  template <class... Where>
  T& GetNewInstance(const Where&... where) const {
    return *SceneObjectExtensions::Spawn(templateObject->Object(), where...).template Get<T>();
  }

 private:
  Handle<T> templateObject;
};

}  // namespace zarvo
