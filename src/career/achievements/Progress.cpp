// How far each achievement has come.

#include "career/achievements/AchievementManager.h"
#include "core/catalogue/Database.h"

namespace zarvo {
namespace {

using Define::DISC_TYPE;

// Takes a range of item pointers, none of which may be null. The last test compares the status by
// its number, not by an enumerator's name.
template <class Items>
int CountOwned(const Items& items) {
  return static_cast<int>(std::ranges::count_if(items, [](const Item* item) {
    using enum Define::ITEM_STATUS;
    return item->status == UNLOCK || item->status == DEFAULT || ToInt(item->status) == 1;
  }));
}

// The member pointer lets two records share one loop. Without rows the result is 0.
int Highest(int SongDifficulty::*record) {
  int highest = 0;
  for (const SongDifficulty& row : Database::GetSongDifficulty()) highest = std::max(highest, row.*record);
  return highest;
}

}  // namespace

// Counts afresh on each call and stores nothing, so the result follows the catalogue at that
// moment. GetStarAchievementType turns it into a tier. A type without a case, such as the count
// enumerator, gives 0.
int AchievementManager::GetUnlockAchiement(Type type) {
  switch (type) {
    case Type::UNLOCK_TOURS:
      return GetVenuesUnlocked();
    case Type::COLLECT_OUTFITS:
      return GetCollectCostumes();
    case Type::COLLECT_SPECIAL_MOVES:
      return GetCollectSpecialMoves();
    case Type::DISCOVER_ARCHIVE_MEMORIES:
      return GetDiscoverArchiveMemories();
    case Type::GAIN_SILVER_DISCS:
      return Database::GetAllDiscType(DISC_TYPE::SILVER);
    case Type::GAIN_GOLD_DISCS:
      return Database::GetAllDiscType(DISC_TYPE::GOLD);
    case Type::GAIN_PLATINUM_DISCS:
      return Database::GetAllDiscType(DISC_TYPE::PLATINUM);
    case Type::PERFORM_SPECIAL_MOVES_ONE_SONG:
      return GetHighestSpecialMovesInOneSong();
    case Type::PERFORM_SPECIAL_MOVES_TOTAL:
      return GetTotalSpecialMoves();
    case Type::REACH_PERFECT_COMBO:
      return GetHighestPerfectComboInOneSong();
    default:
      return 0;
  }
}

int AchievementManager::GetVenuesUnlocked() {
  return static_cast<int>(std::ranges::count(Database::GetConcertVenues(), true, &ConcertVenues::unlocked));
}

int AchievementManager::GetCollectCostumes() { return CountOwned(Database::GetCatalogue().AllOutfits()); }

int AchievementManager::GetCollectSpecialMoves() { return CountOwned(Database::GetCatalogue().AllMoves()); }

int AchievementManager::GetDiscoverArchiveMemories() {
  int memories = 0;
  // The first row is the tutorial's.
  for (int index = 1; const SongDifficulty* row = Database::GetSongDifficultyBy(index); ++index) {
    const ArchiveInfo* info = Database::GetArchiveInfoBySongID(row->songID);
    // A song without archive info adds nothing, but the rows after it are still visited.
    if (!info) continue;
    // A song has up to two facts, and either may be absent. Each is tied to one difficulty, so the
    // song's rows for other difficulties don't count it.
    for (const ArchiveFact* fact :
         {Database::GetArchiveFact(info->ARF_ID_01), Database::GetArchiveFact(info->ARF_ID_02)}) {
      // Adds 1 when the whole condition holds, or else 0. A fact whose disc has the number 2
      // counts when dicsCollect is 2 or 3, but not when it is 1. This relies on better discs
      // having higher numbers.
      memories += fact && fact->DIFFICULTY_REQUIRED == row->difficult &&
                  row->dicsCollect >= ToInt(fact->DISC_REQUIRED);
    }
  }
  return memories;
}

int AchievementManager::GetHighestSpecialMovesInOneSong() {
  return Highest(&SongDifficulty::performSpecialMoves);
}

int AchievementManager::GetTotalSpecialMoves() {
  int total = 0;
  // Sums the totals over all rows, the tutorial's included.
  // SynBestSpecialMovesWithTotalSpecialMoves may raise them, so SynDataAchievement calls it before
  // it reads this sum.
  for (const SongDifficulty& row : Database::GetSongDifficulty())
    total = Define::CareerSum(total, row.TotalSpecialMoves);
  return total;
}

int AchievementManager::GetHighestPerfectComboInOneSong() { return Highest(&SongDifficulty::perfectCombo); }

}  // namespace zarvo
