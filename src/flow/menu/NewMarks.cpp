/*
 * Answers the main menu's questions about new things by scanning the records and stopping at the
 * first hit. Asking is not a pure read: facts without a status are refreshed on the way, and the
 * achievements are synchronised before they are read.
 */
#include "flow/menu/NewMarks.h"

#include "career/achievements/AchievementManager.h"
#include "career/wardrobe/Shop.h"
#include "core/catalogue/Database.h"
#include "flow/archive/FactRules.h"

namespace zarvo {
namespace {

using Define::NEW_STATUS;

bool MarkIfEarned(ArchiveFact& fact, std::string_view songID) {
  // A fact that already has a status is not refreshed again, so one that has been seen does not
  // light the button twice.
  if (fact.newStatus != NEW_STATUS::NONE) return false;
  RefreshFact(fact, songID);
  return fact.isUnlocked;
}

}  // namespace

bool HasNewArchiveFact() {
  return std::ranges::any_of(Database::GetListArchiveInfo(), [](const ArchiveInfo& info) {
    ArchiveFact* first = Database::GetArchiveFact(info.ARF_ID_01);
    ArchiveFact* second = Database::GetArchiveFact(info.ARF_ID_02);
    if (!first || !second) return false;
    // Existing marks are tested first, so neither fact is refreshed when one is already NEW.
    return first->newStatus == NEW_STATUS::NEW || second->newStatus == NEW_STATUS::NEW ||
           MarkIfEarned(*first, info.SONG_ID) || MarkIfEarned(*second, info.SONG_ID);
  });
}

bool HasNewPiece() {
  return std::ranges::any_of(Database::GetCatalogue().AllPieces(),
                             [](CostumeItem* piece) { return MarkIfNew(*piece); });
}

bool HasAchievementToClaim() {
  AchievementManager& achievements = AchievementManager::Instance();
  achievements.SynDataAchievement();
  for (const AchievementItemInfo& info : achievements.GetAchievementItemList()) {
    for (std::size_t tier = 0; tier < info.isComplete.size(); ++tier) {
      // One tier that is complete but unclaimed is enough, whatever the other tiers say.
      if (info.isComplete[tier] && !info.isClaimed[tier]) return true;
    }
  }
  return false;
}

}  // namespace zarvo
