#pragma once

#include <string_view>
#include <vector>

#include "core/runtime/Singleton.h"
#include "stage/cameras/DynamicCamera.h"

namespace zarvo {

// The shots that do not fit one venue. Its object is named after the venue's scene.
class ExcludedCameras final : public Component {
 public:
  std::vector<Handle<DynamicCamera>> excludeCameras;

  void Describe(Fields& fields) override { fields("excludeCameras", excludeCameras); }
};

// Knows which shots the present venue has no room for.
class ExcludedCamerasManager final : public SceneSingleton<ExcludedCamerasManager> {
 public:
  void SetStadiumName(std::string_view sceneName);
  bool IsExcluded(const DynamicCamera* shot) const;

  void Describe(Fields& fields) override { fields("excludedCameras", excludedCameras); }

 private:
  std::vector<Handle<ExcludedCameras>> excludedCameras;
  Handle<ExcludedCameras> selected_;
};

// False when there is no manager.
bool IsExcludedHere(const DynamicCamera* shot);

}  // namespace zarvo
