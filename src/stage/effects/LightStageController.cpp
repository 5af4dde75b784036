/*
 * Lights one group at a time and moves on when a timer of random length runs out. Start lights
 * them all and sets the timer to 0; after that BeginTurn picks the group and the next wait.
 */
#include "stage/effects/LightStageController.h"

#include "platform/engine/Random.h"

namespace zarvo {

void LightStageController::Describe(Fields& fields) {
  fields("LightGroupList", LightGroupList);
  fields("timeSwitchMin", timeSwitchMin);
  fields("timeSwitchMax", timeSwitchMax);
}

// Every group wakes now and not in mid-song. This frame's step gives the first its turn.
void LightStageController::Start() {
  for (SceneObject* group : LightGroupList) {
    if (group) group->SetActive(true);
  }
  // One past the last, so the first step wraps: with three groups, 3 + 1 is out of range and
  // becomes 0.
  curLightIndex = LightGroupList.size();
  changeTime.SetDuration(0);
}

void LightStageController::Update() {
  changeTime.Update(Time::Delta());
  if (changeTime.JustFinished()) BeginTurn(curLightIndex + 1);
}

void LightStageController::BeginTurn(std::size_t group) {
  changeTime.SetDuration(Global<Random>().Range(timeSwitchMin, timeSwitchMax));
  curLightIndex = group < LightGroupList.size() ? group : 0;
  for (std::size_t i = 0; i < LightGroupList.size(); ++i) {
    if (LightGroupList[i]) LightGroupList[i]->SetActive(i == curLightIndex);
  }
}

}  // namespace zarvo
