#pragma once

#include "core/catalogue/Records.h"

namespace zarvo {

// By COSTUME_CHAR.
template <class T>
using ByMember = std::array<T, Define::kMemberCount>;

struct CostumeChar {
  std::vector<Costume> costumes;
};
struct CostumeStore {
  ByMember<CostumeChar> costumeChars;
};

struct CostumeItemsType {
  std::vector<CostumeItem> costumeItems;
};
struct CostumeItemChar {
  std::array<CostumeItemsType, Define::kPieceCount> costumeItemsTypes;
};
struct CostumeItemStore {
  ByMember<CostumeItemChar> costumeItemChars;
};

struct SpecialMoveChar {
  std::vector<SpecialMoveItem> specialMoveItems;
};
struct SpecialMoveStore {
  ByMember<SpecialMoveChar> specialMoveChars;
};

// All the records, each list in its sheet's order.
struct Catalogue {
  // Member by member, and pieces type by type.
  std::vector<Costume*> AllOutfits();
  std::vector<CostumeItem*> AllPieces();
  std::vector<SpecialMoveItem*> AllMoves();

  std::vector<ConcertVenues> concertVenues;
  std::vector<SongsInVenues> songsInVenues;
  std::vector<SongDifficulty> songDifficulty;
  CostumeStore costumeStore;
  CostumeItemStore costumeItemStore;
  SpecialMoveStore specialMoveStore;
  std::vector<Archive> listArchive;
  std::vector<ArchiveInfo> listArchiveInfo;
  std::vector<ArchiveFact> listArchiveFact;
  std::vector<AchievementItemInfo> listAchievement;
  std::vector<Item> items;  // no sheet fills it
};

// The difficulty that the first tutorial plays. It is no part of its song's list.
inline constexpr std::string_view kTutorialDifficultyId = "SD000";

// Whether the discs of a difficulty can be told apart.
constexpr bool ThresholdsAscend(int silver, int gold, int platinum) {
  return 0 < silver && silver < gold && gold < platinum;
}

}  // namespace zarvo
