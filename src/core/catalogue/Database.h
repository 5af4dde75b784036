#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/Catalogue.h"

// The game's one catalogue: loading, lookups and unlock rules. Nothing here saves. The lists are there
// from the start, and a record keeps its address from LoadData until the engine ends. A lookup that
// finds nothing gives null, -1 or false.
namespace zarvo::Database {

// Does nothing once it has succeeded. Throws ContentError.
void LoadData();

Catalogue& GetCatalogue();
inline std::vector<ConcertVenues>& GetConcertVenues() { return GetCatalogue().concertVenues; }
inline std::vector<SongsInVenues>& GetSongInVenues() { return GetCatalogue().songsInVenues; }
inline std::vector<SongDifficulty>& GetSongDifficulty() { return GetCatalogue().songDifficulty; }
inline std::vector<Archive>& GetListArchive() { return GetCatalogue().listArchive; }
inline std::vector<ArchiveInfo>& GetListArchiveInfo() { return GetCatalogue().listArchiveInfo; }
inline std::vector<ArchiveFact>& GetListArchiveFact() { return GetCatalogue().listArchiveFact; }
inline std::vector<AchievementItemInfo>& GetListAchievement() { return GetCatalogue().listAchievement; }
inline std::vector<Item>& GetListItem() { return GetCatalogue().items; }
inline CostumeStore& GetCostumeStore() { return GetCatalogue().costumeStore; }
inline CostumeItemStore& GetCostumeItemStore() { return GetCatalogue().costumeItemStore; }
inline SpecialMoveStore& GetSpecialMoveStore() { return GetCatalogue().specialMoveStore; }

ConcertVenues* GetConcertVenuesByID(std::string_view id);
int GetVenueIndexBy(std::string_view venueID);
bool VenuesIsUnlocked(std::string_view id);
bool VenuesIsUnlocked(int index);
// Still locked, but next in line and with enough discs collected.
bool VenueIsAlready(int index);
// Enough discs are collected for some locked venue after the first.
bool IsUnlockNextVenue();
void SetUnlockConcertVenuesByIndex(int index, bool value);
void SetUnlockAllConcertVenues(bool value);
// The first venue's year while none is unlocked.
std::string GetLastYearVenueUnlocked();

std::vector<SongsInVenues*> GetSongInVenues(std::string_view venueID);
SongsInVenues* GetSongByID(std::string_view songID);
SongsInVenues* GetSongByDifficultyID(std::string_view diffID);
// The venue's last position for a song that it does not have.
int GetSongIndexOfVenueBy(std::string_view venueID, std::string_view songID);
// `name` contains a song's name key or is a part of one. The first two songs always count.
bool IsSongUnlockedByName(std::string_view name);

SongDifficulty* GetSongDifficultyByID(std::string_view id);
SongDifficulty* GetSongDifficultyBy(int index);
// Easy, medium and hard.
std::vector<SongDifficulty*> GetSongDifficulty(std::string_view songID);
void SetUnlockSongDifficultyById(int index, bool value);
void SetUnlockAllSongDifficulty(bool value);
inline void SetDicsColletSongDifficulty(SongDifficulty& row, int value) { row.dicsCollect = value; }
inline void SetBestScoreSongDifficulty(SongDifficulty& row, int value) { row.bestScore = value; }
inline void SetPerformSpecialMovesSongDifficulty(SongDifficulty& row, int value) {
  row.performSpecialMoves = value;
}
inline void SetTotalPerformSpecialMovesSongDifficulty(SongDifficulty& row, int value) {
  row.TotalSpecialMoves = value;
}
inline void SetPerfectComboSongDifficulty(SongDifficulty& row, int value) { row.perfectCombo = value; }
// Each difficulty counts 1 for silver, 2 for gold or 3 for platinum.
int GetCurrentDisc();
// How many difficulties have reached at least that disc.
int GetAllDiscType(Define::DISC_TYPE type);
int GetHighestScoreMode(Define::GAME_MODE mode);
// Unlocks what the disc of `played` has earned, and gives the announcement; empty for nothing.
std::string UnlockNextSongDifficuty(const SongDifficulty& played);

// The four that give a reference throw std::out_of_range for a value that is no member or type.
CostumeChar& GetCostumeChar(Define::COSTUME_CHAR member);
CostumeItemChar& GetCostumeItemChar(Define::COSTUME_CHAR member);
CostumeItemsType& GetCostumeItemsType(Define::COSTUME_CHAR member, Define::COSTUME_ITEM_TYPE type);
SpecialMoveChar& GetSpecialMoveChar(Define::COSTUME_CHAR member);

Costume* GetCostume(Define::COSTUME_CHAR member, int index);
Costume* GetCostume(std::string_view id);
// The first outfit that lists the piece.
Costume* GetCostumeFromItem(std::string_view pieceID);
CostumeItem* GetCostumeItem(Define::COSTUME_CHAR member, Define::COSTUME_ITEM_TYPE type, std::string_view id);
CostumeItem* GetCostumeItem(std::string_view id);

// By id or else by name, member by member.
SpecialMoveItem* GetSMItem(std::string_view id);
bool IsSpecialMoveDefault(Define::COSTUME_CHAR member, std::string_view id);
Define::SPECIALMOVE_ID_INDEX GetDefaultSpecialMove(Define::CHARACTERS member);
bool IsSpecialMoveUnlocked(Define::CHARACTERS member, std::string_view id);
bool IsSpecialMoveUnlocked(Define::CHARACTERS member, Define::SPECIALMOVE_ID_INDEX index);
bool IsSpecialMoveUsed(Define::CHARACTERS member, std::string_view id);
bool IsSpecialMoveUsed(Define::CHARACTERS member, Define::SPECIALMOVE_ID_INDEX index);
void MarkSpecialMoveUsed(Define::CHARACTERS member, std::string_view id);
void MarkSpecialMoveUsed(Define::CHARACTERS member, Define::SPECIALMOVE_ID_INDEX index);

Archive* GetArchive(std::string_view id);
ArchiveInfo* GetArchiveInfo(std::string_view id);
ArchiveFact* GetArchiveFact(std::string_view id);
ArchiveInfo* GetArchiveInfoBySongID(std::string_view songID);

// Each takes the remote value of its sheet. A value that cannot be read changes nothing, and a row that
// names no member or difficulty is skipped. A cell that is absent, no number or out of range leaves its
// field as it is while the rest of its row applies: prices and rewards are coins from 0 to the career's
// ceiling, scores from 1 to it, disc requirements no more than all charts give, years 1 to 9999, and the
// three scores must still rise. All of these are logged.
void OverrideDataCostume(std::string_view envelope);
void OverrideDataSpecialMove(std::string_view envelope);
void OverrideDataConcertVenue(std::string_view envelope);
void OverrideDataSongDifficulty(std::string_view envelope, std::string_view sheet);

}  // namespace zarvo::Database
