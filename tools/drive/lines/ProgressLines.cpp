/*
 * Adds fields that tell a script how far a career has come. Nothing is kept here: each field reads
 * or counts afresh from the game, the catalogue or the achievements when it is asked for.
 */
#include <algorithm>

#include <nlohmann/json.hpp>

#include "career/achievements/AchievementManager.h"
#include "core/catalogue/Database.h"
#include "drive/Driver.h"
#include "drive/lines/Lines.h"
#include "flow/state/Game.h"

namespace zarvo {
namespace {

// Takes a range of pointers to anything with a status, so one count serves outfits, pieces and
// moves.
int CountOwned(const auto& items) {
  return static_cast<int>(
      std::ranges::count_if(items, [](const auto* item) { return Define::IsOwned(item->status); }));
}

}  // namespace

// What a career has gathered: the chart last chosen, what is owned, the facts opened and the tiers claimed.
void AddProgressLines(Driver& driver) {
  driver.AddField("chart", [] { return Game::Instance().GetSongDifficultyID(); });
  driver.AddField("outfits", [] { return CountOwned(Database::GetCatalogue().AllOutfits()); });
  driver.AddField("pieces", [] { return CountOwned(Database::GetCatalogue().AllPieces()); });
  driver.AddField("moves", [] { return CountOwned(Database::GetCatalogue().AllMoves()); });
  driver.AddField("facts", [] {
    return std::ranges::count(Database::GetListArchiveFact(), Define::NEW_STATUS::DONE,
                              &ArchiveFact::newStatus);
  });
  driver.AddField("specialMoves", [] { return AchievementManager::GetTotalSpecialMoves(); });
  driver.AddField("tiers", [] {
    // Each item holds one flag for each tier, and the sum runs over them all: flags of true, true,
    // false and true, false give 3.
    int claimed = 0;
    for (const AchievementItemInfo& item : AchievementManager::Instance().GetAchievementItemList())
      claimed += static_cast<int>(std::ranges::count(item.isClaimed, true));
    return claimed;
  });
}

}  // namespace zarvo
