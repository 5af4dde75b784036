/*
 * Declares the final, stateless implementation of ProfileHost, through which the profile reaches
 * the cloud, tutorial, telemetry and popup code.
 */
#pragma once

#include "core/profile/ProfileHost.h"

namespace zarvo {

// Connects the profile to the rest of the game.
class GameProfileHost final : public ProfileHost {
 public:
  bool CheckCOPPA(int age) const override;
  void OnLanguageSet() override;
  void SetTutorialStep(Define::TUTORIAL step) override;
  void CopyWearTimes(TrackingEquipItemTimeSpent& record) const override;

  // Gathers whether data has arrived, the data itself and the signed-in user's ID from the cloud
  // system, without starting a load.
  CloudRead LastCloudRead() const override;
  void LoadFromCloud() override;
  void SaveToCloud(std::string_view envelope) override;
  void ResetIsReceivedDataFromCloud() override;
  void ShowConflictPopup(const Profiles& local, const Profiles& cloud) override;
  void OnCloudProfileChosen() override;
  void OnNewerCareer() override;
};

}  // namespace zarvo
