#pragma once

#include "core/catalogue/Database.h"

namespace zarvo {

// Works out whether that song's discs have earned the fact. One that is earned and has never been marked
// becomes new.
inline void RefreshFact(ArchiveFact& fact, std::string_view songID) {
  const std::vector<SongDifficulty*> difficulties = Database::GetSongDifficulty(songID);
  const SongDifficulty* const* required = FindAt(difficulties, ToInt(fact.DIFFICULTY_REQUIRED));
  fact.isUnlocked = required && (*required)->dicsCollect >= ToInt(fact.DISC_REQUIRED);
  if (fact.isUnlocked && fact.newStatus == Define::NEW_STATUS::NONE) fact.newStatus = Define::NEW_STATUS::NEW;
}

}  // namespace zarvo
