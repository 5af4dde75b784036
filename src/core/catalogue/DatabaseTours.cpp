// Venues, songs, difficulties and discs.

#include "core/catalogue/Database.h"
#include "core/define/Tours.h"
#include "core/text/Localization.h"
#include "platform/base/Strings.h"

namespace zarvo::Database {

ConcertVenues* GetConcertVenuesByID(std::string_view id) { return FindById(GetConcertVenues(), id); }

int GetVenueIndexBy(std::string_view venueID) {
  const ConcertVenues* venue = GetConcertVenuesByID(venueID);
  // The lookup points into the vector itself, so the distance from its start is the index: the
  // third venue gives 2.
  return venue ? static_cast<int>(venue - GetConcertVenues().data()) : -1;
}

// An unknown ID turns into index -1, which counts as locked.
bool VenuesIsUnlocked(std::string_view id) { return VenuesIsUnlocked(GetVenueIndexBy(id)); }

bool VenuesIsUnlocked(int index) {
  const ConcertVenues* venue = FindAt(GetConcertVenues(), index);
  return venue && venue->unlocked;
}

bool VenueIsAlready(int index) {
  const ConcertVenues* venue = FindAt(GetConcertVenues(), index);
  if (!venue || venue->unlocked) return false;
  // The first venue has no predecessor to wait for. With a requirement of 10 and 12 discs
  // collected, venue 2 is ready only if venue 1 is unlocked.
  return GetCurrentDisc() >= venue->discRequirement && (index == 0 || VenuesIsUnlocked(index - 1));
}

// Looser than VenueIsAlready: it does not ask whether the venue before is unlocked. The discs are
// summed once up front, as each sum walks all difficulties.
bool IsUnlockNextVenue() {
  const std::vector<ConcertVenues>& venues = GetConcertVenues();
  const int discs = GetCurrentDisc();
  for (std::size_t i = 1; i < venues.size(); ++i) {
    if (!venues[i].unlocked && discs >= venues[i].discRequirement) return true;
  }
  return false;
}

void SetUnlockConcertVenuesByIndex(int index, bool value) {
  if (ConcertVenues* venue = FindAt(GetConcertVenues(), index)) venue->unlocked = value;
}

void SetUnlockAllConcertVenues(bool value) {
  for (ConcertVenues& venue : GetConcertVenues()) venue.unlocked = value;
}

// Goes by the order of the list and does not compare years: the last unlocked entry wins. An empty
// list gives an empty text.
std::string GetLastYearVenueUnlocked() {
  const ConcertVenues* last = FindAt(GetConcertVenues(), 0);
  for (const ConcertVenues& venue : GetConcertVenues()) {
    if (venue.unlocked) last = &venue;
  }
  return last ? last->year : "";
}

std::vector<SongsInVenues*> GetSongInVenues(std::string_view venueID) {
  std::vector<SongsInVenues*> songs;
  for (SongsInVenues& song : GetSongInVenues()) {
    if (song.concertVenuesID == venueID) songs.push_back(&song);
  }
  return songs;
}

SongsInVenues* GetSongByID(std::string_view songID) { return FindById(GetSongInVenues(), songID); }

SongsInVenues* GetSongByDifficultyID(std::string_view diffID) {
  const SongDifficulty* difficulty = GetSongDifficultyByID(diffID);
  return difficulty ? GetSongByID(difficulty->songID) : nullptr;
}

// The index is raised before the comparison, so it ends on the match or on the last song. With
// three songs an unknown ID gives 2, and a venue without songs gives -1.
int GetSongIndexOfVenueBy(std::string_view venueID, std::string_view songID) {
  int index = -1;
  for (const SongsInVenues* song : GetSongInVenues(venueID)) {
    ++index;
    if (song->ID == songID) break;
  }
  return index;
}

bool IsSongUnlockedByName(std::string_view name) {
  if (Contains(name, Define::SONG_NAME[0]) || Contains(name, Define::SONG_NAME[1])) return true;
  for (const SongsInVenues& song : GetSongInVenues()) {
    // The first song that matches in either direction decides, even if a later one would fit the
    // name better.
    if (Contains(song.songName, name) || Contains(name, song.songName))
      return VenuesIsUnlocked(song.concertVenuesID);
  }
  return false;
}

SongDifficulty* GetSongDifficultyByID(std::string_view id) { return FindById(GetSongDifficulty(), id); }

SongDifficulty* GetSongDifficultyBy(int index) { return FindAt(GetSongDifficulty(), index); }

std::vector<SongDifficulty*> GetSongDifficulty(std::string_view songID) {
  std::vector<SongDifficulty*> difficulties;
  for (SongDifficulty& difficulty : GetSongDifficulty()) {
    if (difficulty.songID == songID && difficulty.ID != kTutorialDifficultyId)
      difficulties.push_back(&difficulty);
  }
  return difficulties;
}

// Takes a position in the list, not an ID; a position outside it changes nothing.
void SetUnlockSongDifficultyById(int index, bool value) {
  if (SongDifficulty* difficulty = GetSongDifficultyBy(index)) difficulty->unlocked = value;
}

void SetUnlockAllSongDifficulty(bool value) {
  for (SongDifficulty& difficulty : GetSongDifficulty()) difficulty.unlocked = value;
}

int GetCurrentDisc() {
  int discs = 0;
  // The stored value is the rank of the best disc, so adding the ranks is enough: one platinum and
  // one silver make 3 + 1 = 4.
  for (const SongDifficulty& difficulty : GetSongDifficulty()) discs += difficulty.dicsCollect;
  return discs;
}

int GetAllDiscType(Define::DISC_TYPE type) {
  const auto reached = [type](const SongDifficulty& difficulty) {
    // A higher disc also counts for the lower ones: with 3, 1 and 0 stored, silver gives 2 and
    // platinum gives 1.
    return difficulty.dicsCollect >= ToInt(type);
  };
  return static_cast<int>(std::ranges::count_if(GetSongDifficulty(), reached));
}

int GetHighestScoreMode(Define::GAME_MODE mode) {
  int highest = 0;
  for (const SongDifficulty& difficulty : GetSongDifficulty()) {
    if (difficulty.difficult == mode) highest = std::max(highest, difficulty.bestScore);
  }
  return highest;
}

// Looks only at difficulties that name `played` as their requirement, so one call does not run on
// along a chain of unlocks.
std::string UnlockNextSongDifficuty(const SongDifficulty& played) {
  std::string text;
  if (played.dicsCollect <= 0) return text;

  Localization& texts = Localization::Instance();
  for (SongDifficulty& next : GetSongDifficulty()) {
    // Skipping what is already unlocked also keeps a replay from announcing it again.
    if (next.unlocked || next.requirementFrom != played.ID) continue;
    if (played.dicsCollect < ToInt(next.discRequirement)) continue;
    // Set before the song is looked up, so a row without a known song or mode is still unlocked,
    // just without a line in the text.
    next.unlocked = true;

    const SongsInVenues* song = GetSongByID(next.songID);
    if (!song || next.difficult == Define::GAME_MODE::NONE) continue;
    const std::string line =
        "Unlocked:" + texts.GetString(song->songName) + " " + texts.GetDifficultyName(next.difficult);
    // An easy difficulty is put below the text so far, while another mode replaces it: a hard row
    // followed by an easy one gives two lines.
    text = next.difficult == Define::GAME_MODE::EASY ? text + "\n" + line : line;
  }
  return text;
}

}  // namespace zarvo::Database
