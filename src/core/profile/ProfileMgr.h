#pragma once

#include <optional>
#include <string>

#include "core/profile/Profiles.h"
#include "core/profile/TrackingRecords.h"
#include "core/runtime/Singleton.h"

namespace zarvo {

// All that the game remembers of the player: the career, the settings and the age gate's answers. The
// accessors reach the records in memory, which last only once they are saved. A save that fails is
// logged and leaves the one before it; see docs/saves.md.
class ProfileMgr final : public Singleton<ProfileMgr> {
 public:
  // The boot reads the settings and the age gate first, and the rest once the catalogue is loaded.
  void InitSettings();
  void InitAgeGate();
  void Init();
  void InitTrackingEven();
  // Takes the stored profile unless one is loaded already.
  void Load();
  bool HasProfile() const;
  bool IsLoaded() const { return mIsLoaded; }
  // A copy of the career is of a newer build's layout: this build takes no career and uploads
  // nothing, and the player is asked to update.
  bool NeedsNewerBuild() const { return needsNewerBuild_; }

  // The career and the settings. This and SaveProfile do nothing before a profile is loaded.
  void Save();
  // The career alone. These two give its envelope; the second leaves out what the catalogue has gained.
  std::string SaveProfile();
  std::string OnlySaveProfile();
  void SaveSetting();
  void SaveAgeGate();
  void SaveLocalTracking();
  void SaveEventSingleMissionPlayedOnLocal(const TrackingEventPlayedMission& mission);

  // These delete what is stored and leave what is in memory.
  void ResetProfile();
  void ResetSetting();
  void ResetAgeGate();
  void ResetAll();
  void ResetTrackingEventPlayedMission();
  void ResetTrackingEquipItem();

  Define::TUTORIAL& Tutorial() { return mProfiles.Tutorial; }
  int& Coin() { return mProfiles.Coin; }
  int& Disc() { return mProfiles.Disc; }
  int& ToursUnlocked() { return mProfiles.ToursUnlocked; }
  int& CostumesUnlocked() { return mProfiles.CostumesUnlocked; }
  bool& EnterCustom() { return mProfiles.enterCustom; }
  bool& EnterSpecialMove() { return mProfiles.enterSpecialMove; }
  bool& EnterAchivement() { return mProfiles.enterAchivement; }
  bool& EnterArchive() { return mProfiles.enterArchive; }
  bool& EnterRehearsal() { return mProfiles.enterRehearsal; }
  bool& FirstEnterStudioInfirstLaunch() { return mProfiles.firstEnterStudioInfirstLaunch; }
  int& CounterPopupRating() { return mProfiles.counterPopupRating; }
  std::string& DatePopupRating() { return mProfiles.datePopupRating; }
  std::string& UserID() { return mProfiles.userID; }
  int& Version() { return mProfiles.saveVersion; }

  ByMember<std::string>& GetArrCostumeID() { return mProfiles.arrCostumeID; }
  ByMember<std::string>& GetArrSpecialMoveID() { return mProfiles.arrSpecialMoveID; }
  // Positions in the member's lists of the catalogue. A worn outfit that is not there counts as 0.
  int GetCostumeIndex(Define::COSTUME_CHAR member) const;
  void SetCostumeID(Define::COSTUME_CHAR member, int index);
  void SetSpecialMoveID(Define::COSTUME_CHAR member, int index);

  bool& IsAudioEnable() { return mSettings.mIsAudioEnable; }
  bool& Vibration() { return mSettings.mVibration; }
  bool& PushNotificaltion() { return mSettings.mIsPushNotificaltion; }
  bool& IsTrackAttribution() { return mSettings.mIsTrackAttribution; }
  float& MusicVolume() { return mSettings.mMusicVolume; }
  float& SoundEffects() { return mSettings.mSoundEffects; }
  int& TutorialStateTracking() { return mSettings.mTutorialState; }
  zarvo::Language Language() const { return mSettings.mLanguage; }
  void SetLanguage(zarvo::Language language);

  bool& IsAgreed() { return mAgeGate.mIsAgreed; }
  bool& IsShowedParentInfo() { return mAgeGate.mIsShowedParentInfo; }
  bool& IsRequestLocalPush() { return mAgeGate.mIsRequestLocalPush; }
  int Age() const { return mAgeGate.mAge; }
  // A child's age is not kept: it is stored as 0.
  void SetAge(int age);

  TrackingEventPlayedMission& GetTrackingEventPlayedMission() { return mTrackingPlayedMission; }
  ByMember<CostumeItemType>& GetEquipTimeSpentArr() { return mTrackingEquip.mEquipTimeSpentArr; }

  // Profile into catalogue, catalogue into profile, and a new profile from the catalogue.
  void UpdateDatabase();
  void UpdateProfile();
  void Initialize();

  void FetchCloudData();
  // Decides between the local profile and the cloud's latest answer, or leaves that to the player.
  void CheckConflict(bool isFromInit);
  // Opens the popup when a decision is left to the player.
  void ShowPopupConflict();
  void ChooseLocalProfile();
  void ChooseCloudProfile();
  // Raises the save counter, saves and uploads.
  void SyncCloudProfile();
  std::string ApplyCloudProfile();

  // For the debug menu.
  void UnlockAllSong();
  void EnableTutorial();

  // False while the conflict popup is open.
  bool isSolveConflict = true;
  bool isNeedToDisplayConlictPopup = false;
  // The profile was made in this run, so it has no achievements to give to the catalogue.
  bool isNewUser = false;

 private:
  std::string StageProfile();
  void StageWearTimes();
  void Adopt(Profiles profile);
  // The newest whole copy of the career on the device; it notes whether every copy was damaged.
  std::optional<Profiles> ReadStoredCareer();
  void LoadOrCreate();
  void OnNewerCareer();
  void CompareWithCloud(std::string_view envelope, std::string_view signedUserID);
  void KeepLocalProfile();
  void UploadLocalProfile();

  Profiles mProfiles;
  ProfileSetting mSettings;
  AgeGate mAgeGate;
  TrackingEventPlayedMission mTrackingPlayedMission;
  TrackingEquipItemTimeSpent mTrackingEquip;
  bool mIsLoaded = false;

  // The two sides of a conflict. There is no cloud side when that copy cannot be read.
  Profiles mLocal;
  std::optional<Profiles> mCloud;
  // The player chose to leave such a copy alone, and is not asked about it again in this run.
  bool keepsUnreadableCloud_ = false;
  // Every copy of the career on the device was damaged, and the player has not yet chosen between
  // the new career and a cloud copy.
  bool careerLost_ = false;
  bool needsNewerBuild_ = false;
};

}  // namespace zarvo
