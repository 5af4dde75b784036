#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/define/Flow.h"

namespace zarvo {

struct Profiles;
struct TrackingEquipItemTimeSpent;

// What the profile needs from the floors above it. The defaults are those of a profile that stands
// alone: no cloud, no tutorial to tell and no kid rule.
class ProfileHost {
 public:
  // The latest answer of the cloud.
  struct CloudRead {
    bool isReceivedDataFromCloud = false;
    std::string loadedData;  // an envelope, or empty when there is no copy
    std::string signedUserID;
  };

  static ProfileHost& Current();
  static void Plug(std::unique_ptr<ProfileHost> host);
  virtual ~ProfileHost() = default;

  virtual bool CheckCOPPA(int /*age*/) const { return false; }
  virtual void OnLanguageSet() {}
  virtual void SetTutorialStep(Define::TUTORIAL) {}
  // Writes how long each piece has been worn into the record.
  virtual void CopyWearTimes(TrackingEquipItemTimeSpent&) const {}

  virtual CloudRead LastCloudRead() const { return {}; }
  // Starts a read, whose end calls ProfileMgr::CheckConflict.
  virtual void LoadFromCloud() {}
  virtual void SaveToCloud(std::string_view /*envelope*/) {}
  virtual void ResetIsReceivedDataFromCloud() {}
  // The popup's answers are ProfileMgr::ChooseLocalProfile and ChooseCloudProfile.
  virtual void ShowConflictPopup(const Profiles& /*local*/, const Profiles& /*cloud*/) {}
  virtual void OnCloudProfileChosen() {}
  // A copy of the career is of a newer build's layout; the player is to be asked to update.
  virtual void OnNewerCareer() {}
};

}  // namespace zarvo
