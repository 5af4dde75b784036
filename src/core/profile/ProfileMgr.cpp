/*
 * Keeps the player's records in memory and moves them to and from the key-value store and the
 * catalogue. A career comes in through ReadStoredCareer and Adopt, which pushes it into the
 * catalogue; on a save UpdateProfile first pulls the catalogue's progress back, and StageProfile
 * then writes the career and the wear times. Staged records are committed by KeyValueStore::Save,
 * so records that belong together are staged first and committed once. mIsLoaded tells whether
 * mProfiles is a real career, and Save and SaveProfile do nothing until it is set.
 */
#include "core/profile/ProfileMgr.h"

#include "core/catalogue/Database.h"
#include "core/profile/CareerCopies.h"
#include "core/profile/ProfileHost.h"
#include "core/profile/ProfileMerge.h"
#include "core/profile/ProfileStore.h"
#include "platform/device/KeyValueStore.h"

namespace zarvo {
namespace {

template <class T>
void Store(std::string_view key, const T& record) {
  ProfileStore::Write(key, record);
  KeyValueStore::Save();
}

void Delete(std::string_view key) {
  KeyValueStore::DeleteKey(key);
  KeyValueStore::Save();
}

}  // namespace

void ProfileMgr::InitSettings() { ProfileStore::Read(Define::KEY_SETTINGS, mSettings); }

void ProfileMgr::InitAgeGate() {
  // With no record to read, the answers in memory are stored at once; InitSettings stores nothing
  // in that case.
  if (!ProfileStore::Read(Define::KEY_AGE_GATE, mAgeGate)) SaveAgeGate();
}

void ProfileMgr::Init() {
  CheckConflict(/*isFromInit=*/true);
  ProfileHost::Current().SetTutorialStep(mProfiles.Tutorial);
  // -1 stands for a tracking state not set yet, which then starts from the career's own step.
  if (mSettings.mTutorialState == -1) mSettings.mTutorialState = ToInt(mProfiles.Tutorial);
}

void ProfileMgr::InitTrackingEven() {
  ProfileStore::Read(Define::KEY_TRACKING_PM, mTrackingPlayedMission);
  ProfileStore::Read(Define::KEY_TRACKING_EI, mTrackingEquip);
}

void ProfileMgr::Load() {
  if (mIsLoaded) return;
  if (std::optional<Profiles> stored = ReadStoredCareer()) Adopt(std::move(*stored));
}

std::optional<Profiles> ProfileMgr::ReadStoredCareer() {
  CareerCopies::Career stored = CareerCopies::ReadNewest();
  careerLost_ = stored.lost;
  if (stored.newerFormat) OnNewerCareer();
  return std::move(stored.profile);
}

void ProfileMgr::OnNewerCareer() {
  // The flag is raised before the host is told, and a second call finds it raised, so the host
  // hears of this once in a run.
  if (std::exchange(needsNewerBuild_, true)) return;
  ProfileHost::Current().OnNewerCareer();
}

void ProfileMgr::Adopt(Profiles profile) {
  // Counted as seen before the profile is moved from, so that the next save goes above it: after
  // adopting a career with count 12, the next write gives 13 even if the device's copies stood at
  // 7.
  CareerCopies::Saw(profile);
  mProfiles = std::move(profile);
  mIsLoaded = true;
  // Cleared before UpdateDatabase, which would otherwise leave the adopted career's achievements
  // out of the catalogue.
  isNewUser = false;
  UpdateDatabase();
}

bool ProfileMgr::HasProfile() const { return KeyValueStore::HasKey(Define::KEY_PROFILES); }

void ProfileMgr::Save() {
  if (!mIsLoaded) return;
  UpdateProfile();
  StageProfile();
  SaveSetting();  // commits the profile with it
}

std::string ProfileMgr::SaveProfile() {
  if (!mIsLoaded) return "";
  UpdateProfile();
  return OnlySaveProfile();
}

std::string ProfileMgr::OnlySaveProfile() {
  // Nothing is pulled from the catalogue here, and mIsLoaded is not checked; callers see to both.
  std::string envelope = StageProfile();
  KeyValueStore::Save();
  return envelope;
}

std::string ProfileMgr::StageProfile() {
  StageWearTimes();
  // Raises the count in mProfiles itself: with 5 in the profile and 7 the highest seen, the
  // envelope carries 8, and the next one 9.
  return CareerCopies::Write(mProfiles);
}

// The record in memory stays that of the last run, which is reported only once the menus are up.
void ProfileMgr::StageWearTimes() {
  TrackingEquipItemTimeSpent record = mTrackingEquip;
  // Works on the copy. A host that leaves it untouched, as the default one does, has the last
  // run's times written back.
  ProfileHost::Current().CopyWearTimes(record);
  ProfileStore::Write(Define::KEY_TRACKING_EI, record);
}

void ProfileMgr::SaveSetting() { Store(Define::KEY_SETTINGS, mSettings); }

void ProfileMgr::SaveAgeGate() { Store(Define::KEY_AGE_GATE, mAgeGate); }

void ProfileMgr::SaveLocalTracking() {
  StageWearTimes();
  KeyValueStore::Save();
}

void ProfileMgr::SaveEventSingleMissionPlayedOnLocal(const TrackingEventPlayedMission& mission) {
  mTrackingPlayedMission = mission;
  Store(Define::KEY_TRACKING_PM, mTrackingPlayedMission);
}

void ProfileMgr::ResetProfile() {
  // The career in memory stays loaded, so a later Save stores it again.
  CareerCopies::Delete();
  KeyValueStore::Save();
}

void ProfileMgr::ResetSetting() { Delete(Define::KEY_SETTINGS); }

void ProfileMgr::ResetAgeGate() { Delete(Define::KEY_AGE_GATE); }

void ProfileMgr::ResetAll() {
  ResetProfile();
  ResetSetting();
  ResetAgeGate();
}

void ProfileMgr::ResetTrackingEventPlayedMission() { Delete(Define::KEY_TRACKING_PM); }

void ProfileMgr::ResetTrackingEquipItem() { Delete(Define::KEY_TRACKING_EI); }

int ProfileMgr::GetCostumeIndex(Define::COSTUME_CHAR member) const {
  const std::vector<Costume>& outfits = Database::GetCostumeChar(member).costumes;
  const Costume* worn = FindById(outfits, mProfiles.arrCostumeID[Index(member)]);
  // The distance from the start of the list is the index: an outfit third in the list gives 2. A
  // result of 0 means either the first outfit or none found.
  return worn ? static_cast<int>(worn - outfits.data()) : 0;
}

void ProfileMgr::SetCostumeID(Define::COSTUME_CHAR member, int index) {
  // An index that yields no outfit leaves the worn one as it is.
  if (const Costume* outfit = Database::GetCostume(member, index))
    mProfiles.arrCostumeID[Index(member)] = outfit->ID;
}

void ProfileMgr::SetSpecialMoveID(Define::COSTUME_CHAR member, int index) {
  if (const Item* move = FindAt(Database::GetSpecialMoveChar(member).specialMoveItems, index)) {
    mProfiles.arrSpecialMoveID[Index(member)] = move->ID;
  }
}

void ProfileMgr::SetLanguage(zarvo::Language language) {
  mSettings.mLanguage = language;
  ProfileHost::Current().OnLanguageSet();
}

// An age that the host's rule catches is replaced by 0 before it reaches the record, so
// SaveAgeGate cannot store it.
void ProfileMgr::SetAge(int age) { mAgeGate.mAge = ProfileHost::Current().CheckCOPPA(age) ? 0 : age; }

void ProfileMgr::UpdateDatabase() {
  Catalogue& catalogue = Database::GetCatalogue();
  // Comes before the copy, so that records new to this profile have entries too; those hold the
  // catalogue's own state, and copying them back changes nothing.
  AddMissingEntries(catalogue, mProfiles);
  CopyIntoCatalogue(mProfiles, catalogue);
  if (isNewUser) return;
  for (const ProfileAchievement& entry : mProfiles.achievementList)
    CopyAchievement(entry, catalogue.listAchievement);
}

void ProfileMgr::UpdateProfile() {
  CopyIntoProfile(Database::GetCatalogue(), mProfiles);
  // The database's figure wins: a value set through Disc() alone is lost here.
  mProfiles.Disc = Database::GetCurrentDisc();
}

void ProfileMgr::Initialize() {
  // Only fills the profile in memory. LoadOrCreate sets mIsLoaded, and nothing is stored until a
  // save.
  AddMissingEntries(Database::GetCatalogue(), mProfiles);
  ChooseDefaults(Database::GetCatalogue(), mProfiles);
  isNewUser = true;
}

void ProfileMgr::UnlockAllSong() {
  Database::SetUnlockAllConcertVenues(true);
  Database::SetUnlockAllSongDifficulty(true);
  // The profile's entries are unlocked as well, since UpdateDatabase would otherwise copy their
  // locked state over the catalogue.
  for (ProfileConcertVenues& venue : mProfiles.concertVenues) venue.isUnlocked = true;
  for (ProfileSongDifficulty& difficulty : mProfiles.songDifficulty) difficulty.isUnlocked = true;
}

void ProfileMgr::EnableTutorial() {
  ResetProfile();
  // The rest of the career in memory is kept, so the next save stores it with this step.
  mProfiles.Tutorial = Define::TUTORIAL::STUDIO_1;
  ProfileHost::Current().SetTutorialStep(mProfiles.Tutorial);
}

}  // namespace zarvo
