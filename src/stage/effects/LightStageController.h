#pragma once

#include <vector>

#include "core/runtime/Timer.h"
#include "platform/scene/Component.h"

namespace zarvo {

// Lets a venue's groups of stage lights take turns.
class LightStageController final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void Update() override;

 private:
  void BeginTurn(std::size_t group);

  std::vector<Handle<SceneObject>> LightGroupList;
  float timeSwitchMin = 3;
  float timeSwitchMax = 8;
  Timer changeTime;
  std::size_t curLightIndex = 0;
};

}  // namespace zarvo
