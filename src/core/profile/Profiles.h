/*
 * Holds the career, the settings and the age gate as plain data, with the values that a new player
 * starts from. Each struct names its members once, in VisitMembers, and RecordJson walks that one
 * list both to write and to read, so a member left out of it is never stored. The initialisers
 * matter beyond a new player: they also stand in for whatever a stored record lacks. Profiles
 * gathers the smaller structs in lists, while ProfileSetting and AgeGate are records of their own.
 */
#pragma once

#include "core/catalogue/Catalogue.h"
#include "core/define/Flow.h"
#include "core/define/Storage.h"

// What is remembered of the player. A record is stored as the JSON object of the members that its
// VisitMembers names, in that order; see docs/saves.md.
namespace zarvo {

struct ProfileConcertVenues {
  std::string ID;
  bool isUnlocked = false;

  // The texts are the names in the stored JSON. If one changes, the value under the old name is
  // ignored as unknown and the member keeps its default.
  void VisitMembers(auto&& visit) {
    visit("ID", ID);
    visit("isUnlocked", isUnlocked);
  }
};

// Progress in one song at one difficulty. When a profile is decoded, a dicsCollect outside 0 to
// PLATINUM refuses the whole profile, while the four counts below it are only cut to the career's
// range.
struct ProfileSongDifficulty {
  std::string ID;
  bool isUnlocked = false;
  int dicsCollect = 0;
  int bestScore = 0;
  int specialMoves = 0;
  int perfectCombo = 0;
  int totalSpecialMoves = 0;

  void VisitMembers(auto&& visit) {
    visit("ID", ID);
    visit("isUnlocked", isUnlocked);
    visit("dicsCollect", dicsCollect);
    visit("bestScore", bestScore);
    visit("specialMoves", specialMoves);
    visit("perfectCombo", perfectCombo);
    visit("totalSpecialMoves", totalSpecialMoves);
  }
};

struct ProfileCostume {
  std::string ID;
  // The empty braces give the enumerator of value 0, which is also what a stored costume without a
  // status reads as.
  Define::ITEM_STATUS status{};
  PieceIds costumeItemIDs;

  void VisitMembers(auto&& visit) {
    visit("ID", ID);
    visit("status", status);
    visit("costumeItemIDs", costumeItemIDs);
  }
};

struct ProfileItem {
  std::string ID;
  Define::ITEM_STATUS status{};
  Define::NEW_STATUS newStatus{};

  void VisitMembers(auto&& visit) {
    visit("ID", ID);
    visit("status", status);
    visit("newStatus", newStatus);
  }
};

// Has the members of ProfileItem and one flag more. It repeats them instead of deriving, so that
// its own VisitMembers lists everything that is stored.
struct ProfileSpecialMoveItem {
  std::string ID;
  Define::ITEM_STATUS status{};
  Define::NEW_STATUS newStatus{};
  bool isPlayed = false;

  void VisitMembers(auto&& visit) {
    visit("ID", ID);
    visit("status", status);
    visit("newStatus", newStatus);
    visit("isPlayed", isPlayed);
  }
};

// Found by its type and not by an ID text as the other entries are. Completing and claiming are
// separate flags for each tier, so a tier can be complete and still unclaimed.
struct ProfileAchievement {
  Define::ACHIEVEMENT_TYPE mType{};
  ByTier<bool> isComplete{};
  ByTier<bool> isClaimed{};

  void VisitMembers(auto&& visit) {
    visit("mType", mType);
    visit("isComplete", isComplete);
    visit("isClaimed", isClaimed);
  }
};

struct ProfileArchiveFact {
  std::string ID;
  Define::NEW_STATUS newStatus{};

  void VisitMembers(auto&& visit) {
    visit("ID", ID);
    visit("newStatus", newStatus);
  }
};

// The layout of the profile that this build writes. A copy of a higher one is a newer build's.
inline constexpr int kStructureVersion = 1;

// The career.
struct Profiles {
  // A stored profile without this member reads as this build's layout, and so passes the check in
  // Decode.
  int structureVersion = kStructureVersion;
  int saveVersion = 0;                     // goes up with every upload
  std::string userID{Define::NULL_VALUE};  // the account of the last upload
  // Decode refuses a profile whose step is outside START to DONE, as it is used as a position and
  // cannot be cut to a neighbour.
  Define::TUTORIAL Tutorial = Define::TUTORIAL::START;
  // A new career starts with 200. A stored profile that has no Coin member reads as 200 as well,
  // but a stored 0 stays 0.
  int Coin = 200;
  int Disc = 0;
  bool enterCustom = false;
  bool enterSpecialMove = false;
  bool enterAchivement = false;
  bool enterArchive = false;
  bool enterRehearsal = false;
  // The one flag of this group that starts as true, so a profile without it counts as not having
  // been there yet.
  bool firstEnterStudioInfirstLaunch = true;
  int counterPopupRating = 0;
  std::string datePopupRating;
  std::vector<ProfileConcertVenues> concertVenues;
  std::vector<ProfileSongDifficulty> songDifficulty;
  ByMember<std::string> arrCostumeID;  // the outfits being worn
  std::vector<ProfileCostume> costumesStatus;
  std::vector<ProfileItem> costumeItemsStatus;
  ByMember<std::string> arrSpecialMoveID;  // the chosen moves
  std::vector<ProfileSpecialMoveItem> smItemsStatus;
  std::vector<ProfileAchievement> achievementList;
  std::vector<ProfileArchiveFact> archiveFacts;
  int ToursUnlocked = 0;
  int CostumesUnlocked = 4;
  // Saves of this career on a device: the copy with the most is the newest (a copy without it counts 0).
  int localSaveCount = 0;

  // A new member needs a line here as well as its declaration. One stored value of the wrong kind,
  // such as a text for Coin, makes FromTree throw and the whole profile is refused.
  void VisitMembers(auto&& visit) {
    visit("structureVersion", structureVersion);
    visit("saveVersion", saveVersion);
    visit("userID", userID);
    visit("Tutorial", Tutorial);
    visit("Coin", Coin);
    visit("Disc", Disc);
    visit("enterCustom", enterCustom);
    visit("enterSpecialMove", enterSpecialMove);
    visit("enterAchivement", enterAchivement);
    visit("enterArchive", enterArchive);
    visit("enterRehearsal", enterRehearsal);
    visit("firstEnterStudioInfirstLaunch", firstEnterStudioInfirstLaunch);
    visit("counterPopupRating", counterPopupRating);
    visit("datePopupRating", datePopupRating);
    visit("concertVenues", concertVenues);
    visit("songDifficulty", songDifficulty);
    visit("arrCostumeID", arrCostumeID);
    visit("costumesStatus", costumesStatus);
    visit("costumeItemsStatus", costumeItemsStatus);
    visit("arrSpecialMoveID", arrSpecialMoveID);
    visit("smItemsStatus", smItemsStatus);
    visit("achievementList", achievementList);
    visit("archiveFacts", archiveFacts);
    visit("ToursUnlocked", ToursUnlocked);
    visit("CostumesUnlocked", CostumesUnlocked);
    visit("localSaveCount", localSaveCount);
  }
};

// Kept apart from the career, so it is stored as plain JSON under a key of its own and a damaged
// career does not touch it.
struct ProfileSetting {
  bool mIsAudioEnable = true;
  Language mLanguage = Language::NONE;
  bool mVibration = true;
  bool mIsPushNotificaltion = true;
  bool mIsTrackAttribution = true;
  // Any JSON number within a float's range is accepted, so a stored 1 reads the same as 1.0.
  float mMusicVolume = 1;
  float mSoundEffects = 1;
  int mTutorialState = -1;  // the step last reported to telemetry

  void VisitMembers(auto&& visit) {
    visit("mIsAudioEnable", mIsAudioEnable);
    visit("mLanguage", mLanguage);
    visit("mVibration", mVibration);
    visit("mIsPushNotificaltion", mIsPushNotificaltion);
    visit("mIsTrackAttribution", mIsTrackAttribution);
    visit("mMusicVolume", mMusicVolume);
    visit("mSoundEffects", mSoundEffects);
    visit("mTutorialState", mTutorialState);
  }
};

// ProfileStore::Read leaves the caller's record alone when the stored one is absent or damaged, so
// a fresh AgeGate then still says that nothing was agreed and no age was asked.
struct AgeGate {
  bool mIsAgreed = false;
  bool mIsShowedParentInfo = false;
  bool mIsRequestLocalPush = false;
  int mAge = -1;  // -1 until it has been asked

  void VisitMembers(auto&& visit) {
    visit("mIsAgreed", mIsAgreed);
    visit("mIsShowedParentInfo", mIsShowedParentInfo);
    visit("mIsRequestLocalPush", mIsRequestLocalPush);
    visit("mAge", mAge);
  }
};

}  // namespace zarvo
