/*
 * Copies state between the catalogue's records and the profile's entries, in both directions.
 * Overloads of EntryOf build an entry from a record and overloads of Take put an entry's state
 * back, while ForEachRecord pairs each record with the profile's list of its kind, so the public
 * functions are mostly short visitors over it. Achievements have no Take: they are matched by
 * mType, outside ForEachRecord. The copying visitors skip a record that has no entry, so
 * AddMissingEntries has to run before a copy that is to cover the whole catalogue.
 */
#include "core/profile/ProfileMerge.h"

namespace zarvo {
namespace {

using Define::ITEM_STATUS;
using Define::NEW_STATUS;

// What is being worn is never marked as new.
NEW_STATUS MarkOf(const auto& item) {
  // A DEFAULT piece that is still marked as new gives DONE; with another status the mark passes
  // through unchanged.
  return item.status == ITEM_STATUS::DEFAULT ? NEW_STATUS::DONE : item.newStatus;
}

// Each kind of record has its entry, and takes that entry's state.

ProfileCostume EntryOf(const Costume& outfit) { return {outfit.ID, outfit.status, outfit.costumeItemIDs}; }
void Take(Costume& outfit, const ProfileCostume& entry) {
  outfit.status = entry.status;
  outfit.costumeItemIDs = entry.costumeItemIDs;
}

ProfileItem EntryOf(const CostumeItem& piece) { return {piece.ID, piece.status, MarkOf(piece)}; }
void Take(CostumeItem& piece, const ProfileItem& entry) {
  piece.status = entry.status;
  // Judged by the entry's status, which the piece has just taken, so an outdated mark in the entry
  // does not reach the catalogue.
  piece.newStatus = MarkOf(entry);
}

ProfileSpecialMoveItem EntryOf(const SpecialMoveItem& move) {
  return {move.ID, move.status, MarkOf(move), move.isPlayed};
}
void Take(SpecialMoveItem& move, const ProfileSpecialMoveItem& entry) {
  move.status = entry.status;
  move.newStatus = MarkOf(entry);
  move.isPlayed = entry.isPlayed;
}

ProfileArchiveFact EntryOf(const ArchiveFact& fact) { return {fact.ID, fact.newStatus}; }
void Take(ArchiveFact& fact, const ProfileArchiveFact& entry) { fact.newStatus = entry.newStatus; }

ProfileConcertVenues EntryOf(const ConcertVenues& venue) { return {venue.ID, venue.unlocked}; }
void Take(ConcertVenues& venue, const ProfileConcertVenues& entry) { venue.unlocked = entry.isUnlocked; }

ProfileSongDifficulty EntryOf(const SongDifficulty& row) {
  return {.ID = row.ID,
          .isUnlocked = row.unlocked,
          .dicsCollect = row.dicsCollect,
          .bestScore = row.bestScore,
          .specialMoves = row.performSpecialMoves,
          .perfectCombo = row.perfectCombo,
          .totalSpecialMoves = row.TotalSpecialMoves};
}
void Take(SongDifficulty& row, const ProfileSongDifficulty& entry) {
  row.unlocked = entry.isUnlocked;
  row.dicsCollect = entry.dicsCollect;
  row.bestScore = entry.bestScore;
  row.performSpecialMoves = entry.specialMoves;
  row.perfectCombo = entry.perfectCombo;
  row.TotalSpecialMoves = entry.totalSpecialMoves;
}

ProfileAchievement EntryOf(const AchievementItemInfo& info) {
  return {info.mType, info.isComplete, info.isClaimed};
}

// Calls `visit(record, entries)` for every record that has an id, with the profile's list of its kind.
void ForEachRecord(Catalogue& catalogue, Profiles& profile, auto visit) {
  for (Costume* outfit : catalogue.AllOutfits()) visit(*outfit, profile.costumesStatus);
  for (CostumeItem* piece : catalogue.AllPieces()) visit(*piece, profile.costumeItemsStatus);
  for (SpecialMoveItem* move : catalogue.AllMoves()) visit(*move, profile.smItemsStatus);
  for (ArchiveFact& fact : catalogue.listArchiveFact) visit(fact, profile.archiveFacts);
  for (ConcertVenues& venue : catalogue.concertVenues) visit(venue, profile.concertVenues);
  for (SongDifficulty& row : catalogue.songDifficulty) visit(row, profile.songDifficulty);
}

}  // namespace

void AddMissingEntries(Catalogue& catalogue, Profiles& profile) {
  ForEachRecord(catalogue, profile, [](const auto& record, auto& entries) {
    // An entry that exists is left alone, so a second run adds nothing, and of two records with
    // the same id only the first gives an entry.
    if (!FindById(entries, record.ID)) entries.push_back(EntryOf(record));
  });
  for (const AchievementItemInfo& info : catalogue.listAchievement) {
    if (!FindBy(profile.achievementList, &ProfileAchievement::mType, info.mType)) {
      profile.achievementList.push_back(EntryOf(info));
    }
  }
}

void ChooseDefaults(Catalogue& catalogue, Profiles& profile) {
  for (const Item* outfit : catalogue.AllOutfits()) {
    // If a member has several DEFAULT outfits, the last one visited wins; with none, the profile's
    // earlier choice stays.
    if (outfit->status == ITEM_STATUS::DEFAULT) profile.arrCostumeID[Index(outfit->character)] = outfit->ID;
  }
  for (const Item* move : catalogue.AllMoves()) {
    if (move->status == ITEM_STATUS::DEFAULT) profile.arrSpecialMoveID[Index(move->character)] = move->ID;
  }
}

void CopyIntoCatalogue(Profiles& profile, Catalogue& catalogue) {
  ForEachRecord(catalogue, profile, [](auto& record, auto& entries) {
    if (auto* entry = FindById(entries, record.ID)) {
      // Take must come first: rebuilding the entry before it would replace the stored progress
      // with the catalogue's state. For a stored DEFAULT piece marked as new, Take gives the
      // record DONE, and the rebuilt entry then says DONE too.
      Take(record, *entry);
      *entry = EntryOf(record);  // for the mark of what is being worn
    }
  });
}

void CopyAchievement(const ProfileAchievement& entry, std::vector<AchievementItemInfo>& achievements) {
  // An achievement that the catalogue does not have is ignored.
  if (AchievementItemInfo* info = FindBy(achievements, &AchievementItemInfo::mType, entry.mType)) {
    info->isComplete = entry.isComplete;
    info->isClaimed = entry.isClaimed;
  }
}

void CopyIntoProfile(Catalogue& catalogue, Profiles& profile) {
  ForEachRecord(catalogue, profile, [](auto& record, auto& entries) {
    if (auto* entry = FindById(entries, record.ID)) {
      *entry = EntryOf(record);
      // EntryOf has settled the mark in the entry only; taking it back makes the record agree.
      Take(record, *entry);  // for the mark of what is being worn
    }
  });
  for (const AchievementItemInfo& info : catalogue.listAchievement) {
    // Looked up afresh in each round, since emplace_back may move the list's elements and leave
    // earlier pointers dangling.
    ProfileAchievement* entry = FindBy(profile.achievementList, &ProfileAchievement::mType, info.mType);
    (entry ? *entry : profile.achievementList.emplace_back()) = EntryOf(info);
  }
}

}  // namespace zarvo
