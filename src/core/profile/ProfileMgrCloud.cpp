// The choice between the local profile and its cloud copy. Once a profile is loaded, the one in memory
// is the local one: it may be ahead of the store.

#include <limits>

#include "core/profile/ProfileHost.h"
#include "core/profile/ProfileMgr.h"
#include "core/profile/ProfileStore.h"
#include "core/runtime/ParseJson.h"
#include "platform/engine/Log.h"

namespace zarvo {
namespace {

bool IsAnotherAccounts(const Profiles& profile, std::string_view signedUserID) {
  return profile.userID != Define::NULL_VALUE && profile.userID != signedUserID;
}

bool MayOverwrite(const Profiles& local, const Profiles& cloud, std::string_view signedUserID) {
  return cloud.userID == signedUserID && !IsAnotherAccounts(local, signedUserID) &&
         local.saveVersion >= cloud.saveVersion;
}

}  // namespace

void ProfileMgr::FetchCloudData() { ProfileHost::Current().LoadFromCloud(); }

void ProfileMgr::CheckConflict(bool isFromInit) {
  // An upload saves over the last run's wear times, and the cloud may answer before Init.
  if (!mIsLoaded) InitTrackingEven();
  const ProfileHost::CloudRead cloud = ProfileHost::Current().LastCloudRead();
  if (cloud.isReceivedDataFromCloud && !cloud.loadedData.empty()) {
    return CompareWithCloud(cloud.loadedData, cloud.signedUserID);
  }
  LoadOrCreate();
  if (!isFromInit && HasProfile() && !IsAnotherAccounts(mProfiles, cloud.signedUserID)) UploadLocalProfile();
}

void ProfileMgr::LoadOrCreate() {
  Load();
  // A newer build's career is not replaced by a new one: this run plays none.
  if (needsNewerBuild_ && !mIsLoaded) return;
  if (!std::exchange(mIsLoaded, true)) Initialize();
}

void ProfileMgr::CompareWithCloud(std::string_view envelope, std::string_view signedUserID) {
  try {
    mCloud = ProfileStore::Decode(envelope);
  } catch (const ProfileStore::NewerFormat& error) {
    // Neither taken nor written over: this build would drop what it does not know.
    Log::Error("The cloud copy cannot be read by this build: {}", error.what());
    mCloud.reset();
    OnNewerCareer();
    return LoadOrCreate();
  } catch (const FormatError& error) {
    Log::Error("The cloud copy cannot be read: {}", error.what());
    mCloud.reset();
  }
  if (!mCloud && keepsUnreadableCloud_) return LoadOrCreate();

  mLocal = mIsLoaded ? mProfiles : ReadStoredCareer().value_or(Profiles());
  if (needsNewerBuild_) return;
  // Every copy on the device was damaged, so this account's cloud copy is the newest whole career.
  if (careerLost_ && mCloud && mCloud->userID == signedUserID) {
    Log::Warning("The career is taken from the cloud copy, since none on the device is whole");
    return ChooseCloudProfile();
  }
  // A career started because every copy on the device was damaged stands for none at all.
  if (!mCloud || !HasProfile() || careerLost_ || !MayOverwrite(mLocal, *mCloud, signedUserID)) {
    isNeedToDisplayConlictPopup = true;
    return;
  }
  Load();
  UploadLocalProfile();
}

void ProfileMgr::ShowPopupConflict() {
  if (!std::exchange(isNeedToDisplayConlictPopup, false)) return;
  isSolveConflict = false;
  const Profiles nothing = {.Coin = 0, .CostumesUnlocked = 0};
  ProfileHost::Current().ShowConflictPopup(mIsLoaded ? mProfiles : mLocal, mCloud.value_or(nothing));
}

void ProfileMgr::ChooseLocalProfile() {
  KeepLocalProfile();
  UploadLocalProfile();
}

void ProfileMgr::ChooseCloudProfile() {
  if (!mCloud) {
    // There is nothing to adopt, so both copies stay as they are.
    keepsUnreadableCloud_ = true;
    return KeepLocalProfile();
  }
  isNeedToDisplayConlictPopup = false;
  isSolveConflict = true;
  careerLost_ = false;
  Adopt(*mCloud);
  SyncCloudProfile();

  ProfileHost& host = ProfileHost::Current();
  host.ResetIsReceivedDataFromCloud();
  host.SetTutorialStep(mProfiles.Tutorial);
  host.OnCloudProfileChosen();
  Save();
}

void ProfileMgr::KeepLocalProfile() {
  isNeedToDisplayConlictPopup = false;
  careerLost_ = false;
  isSolveConflict = true;
  if (mIsLoaded) return;
  LoadOrCreate();
  ProfileHost::Current().SetTutorialStep(mProfiles.Tutorial);
}

void ProfileMgr::UploadLocalProfile() {
  // Syncing writes the profile into the catalogue, which may hold progress that is not saved yet.
  UpdateProfile();
  SyncCloudProfile();
}

void ProfileMgr::SyncCloudProfile() {
  if (needsNewerBuild_) return;
  ProfileHost& host = ProfileHost::Current();
  if (mProfiles.saveVersion < std::numeric_limits<int>::max()) ++mProfiles.saveVersion;
  mProfiles.userID = host.LastCloudRead().signedUserID;
  host.SaveToCloud(ApplyCloudProfile());
}

std::string ProfileMgr::ApplyCloudProfile() {
  UpdateDatabase();
  return OnlySaveProfile();
}

}  // namespace zarvo
