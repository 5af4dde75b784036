#pragma once

#include <memory>

#include "platform/scene/Blueprint.h"
#include "platform/scene/Links.h"

namespace zarvo {

// Makes objects from blueprints. They are in no scene yet, so nothing wakes. Throws ContentError.
class ObjectBuilder {
 public:
  // Any thread may build.
  static std::unique_ptr<SceneObject> Build(std::shared_ptr<const Blueprint> blueprint);
  // A new object like `original` as it was written. References that lead out of it find what they
  // found from the original's place.
  static std::unique_ptr<SceneObject> Copy(const SceneObject& original);

 private:
  std::unique_ptr<SceneObject> BuildTree(std::shared_ptr<const Blueprint> blueprint, int layer);
  void ApplySetting(const DataNode& setting, SceneObject& object);

  Links links_;
};

}  // namespace zarvo
