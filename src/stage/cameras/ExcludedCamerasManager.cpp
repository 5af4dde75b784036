/*
 * Picks the venue's list by name and answers whether a shot stands in it. Until a list is selected
 * nothing is excluded.
 */
#include "stage/cameras/ExcludedCamerasManager.h"

namespace zarvo {

void ExcludedCamerasManager::SetStadiumName(std::string_view sceneName) {
  const std::string venue = ToLower(sceneName);
  for (ExcludedCameras* list : excludedCameras) {
    const std::string name = ToLower(list->Object().Name());
    // Either name may contain the other, whatever the case: "Arena_Night" finds "arena". The last
    // match wins.
    if (Contains(venue, name) || Contains(name, venue)) selected_ = list;
  }
}

bool ExcludedCamerasManager::IsExcluded(const DynamicCamera* shot) const {
  return selected_ && std::ranges::count(selected_->excludeCameras, shot, &Handle<DynamicCamera>::Get) > 0;
}

bool IsExcludedHere(const DynamicCamera* shot) {
  const ExcludedCamerasManager* manager = ExcludedCamerasManager::Instance();
  return manager && manager->IsExcluded(shot);
}

}  // namespace zarvo
