#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/define/Band.h"
#include "core/define/Career.h"
#include "core/define/Performance.h"

// The rows of the catalogue. They are the live state of the career too: screens write unlocks, results
// and marks into them, and the profile copies those in and out. Names and titles are text keys.
namespace zarvo {

struct ConcertVenues {
  std::string ID;
  std::string venueCity;
  std::string stadium;
  std::string tour;
  std::string year;
  std::string unlockSpecialMoveID;
  int discRequirement = 0;
  bool unlocked = false;
};

struct SongsInVenues {
  std::string ID;
  std::string songName;
  std::vector<std::string> audios;     // by AUDIOS_INDEX; NULL_VALUE for a stem that it lacks
  std::vector<Define::COLORS> colors;  // of the first four stems
  std::string concertVenuesID;
  std::string album;
  std::string length;
  std::string year;
  Define::CHARACTERS mainVocal = Define::CHARACTERS::UNKNOW;
};

struct SongDifficulty {
  std::string ID;
  std::string songID;
  Define::GAME_MODE difficult = Define::GAME_MODE::NONE;
  std::string levelDesign;  // the chart's file name
  // It unlocks when the difficulty `requirementFrom` reaches this disc.
  Define::DISC_TYPE discRequirement = Define::DISC_TYPE::NONE;
  std::string requirementFrom;
  int scoreToGainPlatinum = 0;
  int scoreToGainGold = 0;
  int scoreToGainSilver = 0;
  int coinsRewardOnPlatinum = 0;
  int coinsRewardOnGold = 0;
  int coinsRewardOnSilver = 0;
  bool unlocked = false;

  int dicsCollect = 0;  // the best DISC_TYPE reached
  int bestScore = 0;
  int performSpecialMoves = 0;  // the most in one performance
  int TotalSpecialMoves = 0;
  int perfectCombo = 0;
};

struct Item {
  std::string ID;
  Define::COSTUME_CHAR character = Define::COSTUME_CHAR::NONE;
  int price = 0;
  Define::ITEM_STATUS status = Define::ITEM_STATUS::DEFAULT;
  Define::NEW_STATUS newStatus = Define::NEW_STATUS::NONE;
  std::string nameItem;
  std::string venueRequirement;
};

// By COSTUME_ITEM_TYPE; empty for no piece.
using PieceIds = std::array<std::string, Define::kPieceCount>;

// An outfit.
struct Costume : Item {
  const std::string& GetHairID() const { return costumeItemIDs[Index(Define::COSTUME_ITEM_TYPE::HAIR)]; }
  const std::string& GetBodyID() const { return costumeItemIDs[Index(Define::COSTUME_ITEM_TYPE::BODY)]; }
  const std::string& GetLegID() const { return costumeItemIDs[Index(Define::COSTUME_ITEM_TYPE::LEG)]; }
  const std::string& GetAccessoryID() const {
    return costumeItemIDs[Index(Define::COSTUME_ITEM_TYPE::ACCESSORY)];
  }
  void SetBodyID(std::string_view id) { costumeItemIDs[Index(Define::COSTUME_ITEM_TYPE::BODY)] = id; }
  void SetLegID(std::string_view id) { costumeItemIDs[Index(Define::COSTUME_ITEM_TYPE::LEG)] = id; }
  void SetAccessoryID(std::string_view id) {
    costumeItemIDs[Index(Define::COSTUME_ITEM_TYPE::ACCESSORY)] = id;
  }

  void UpdateCostumeInfo(const Costume& other) { costumeItemIDs = other.costumeItemIDs; }
  // Takes all but the other's name and new-mark.
  void UpdateInfo(const Costume& other) {
    ID = other.ID;
    character = other.character;
    price = other.price;
    status = other.status;
    venueRequirement = other.venueRequirement;
    UpdateCostumeInfo(other);
  }

  PieceIds costumeItemIDs;
};

// A piece of an outfit. It is sold with the first outfit that lists it, and has no price of its own.
struct CostumeItem : Item {
  Define::COSTUME_ITEM_TYPE type = Define::COSTUME_ITEM_TYPE::NONE;
};

struct SpecialMoveItem : Item {
  bool isPlayed = false;
};

// A page of the archive.
struct Archive {
  std::string ID;
  std::string VENUE_ID;
  std::string STR_ID;
  std::string YEAR;
  std::string SPR_ID;
  bool isShowVideo = false;
  std::string ARI_ID_01;
  std::string ARI_ID_02;
};

// A song's section of a page.
struct ArchiveInfo {
  std::string ID;
  std::string SONG_ID;
  std::string STR_ID;
  std::string ARF_ID_01;
  std::string ARF_ID_02;
};

struct ArchiveFact {
  std::string ID;
  std::string STR_ID;
  std::string STR_ID_CONTENT;
  Define::GAME_MODE DIFFICULTY_REQUIRED = Define::GAME_MODE::NONE;
  Define::DISC_TYPE DISC_REQUIRED = Define::DISC_TYPE::NONE;
  std::string SPR_ID_SMALL;
  std::string SPR_ID_LARGE;

  bool isUnlocked = false;
  Define::NEW_STATUS newStatus = Define::NEW_STATUS::NONE;
};

template <class T>
using ByTier = std::array<T, Define::ACHIEVEMENT_TIER_MAX>;

struct AchievementItemInfo {
  Define::ACHIEVEMENT_TYPE mType{};
  ByTier<int> Requements{};
  ByTier<int> RewardCoins{};

  ByTier<bool> isComplete{};
  ByTier<bool> isClaimed{};
};

// The first record of the list whose field has that value; null for none.
template <class List, class Field, class Value>
auto* FindBy(List& list, Field field, const Value& value) {
  const auto found = std::ranges::find_if(list, [&](const auto& record) { return record.*field == value; });
  return found != list.end() ? &*found : nullptr;
}

template <class List>
auto* FindById(List& list, std::string_view id) {
  return FindBy(list, &List::value_type::ID, id);
}

// Null for a position outside the list.
template <class List>
auto* FindAt(List& list, int index) {
  return index >= 0 && index < std::ssize(list) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace zarvo
