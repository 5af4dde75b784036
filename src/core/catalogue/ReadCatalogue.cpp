/*
 * Turns parsed sheets into the records of the catalogue. A table pairs the name of each sheet with
 * a function that reads one row, and ReadCatalogue feeds it the rows up to the end marker,
 * collecting a warning for each row that is turned down. The readers append in sheet order, so the
 * catalogue must be empty at the start. They do not look at each other's records, so the sheets
 * may come in any order. FormatError ends the reading and leaves the catalogue partly filled.
 */
#include "core/catalogue/ReadCatalogue.h"

#include <fmt/core.h>

#include "core/define/Sheets.h"
#include "core/runtime/ParseJson.h"

namespace zarvo {
namespace {

// Each reader adds one row, and gives false when that belongs to no member.

bool ReadVenue(const SheetRow& row, Catalogue& catalogue) {
  using namespace Define::CONCERTVENUE_ELEMENT_NAME;
  // The order of rows carries meaning: the position becomes the venue's index, and VenueIsAlready
  // wants the venue one row above unlocked first.
  catalogue.concertVenues.push_back({
      .ID = row.Text(ID),
      .venueCity = row.Text(VENUE_CITY),
      .stadium = row.Text(STADIUM),
      .tour = row.Text(TOUR),
      .year = row.Text(YEAR),
      .unlockSpecialMoveID = row.Text(UNLOCK_SPECIAL_MOVE),
      .discRequirement = row.Int(DISC_REQUIREMENT),
      .unlocked = row.Bool(UNLOCKED),
  });
  return true;
}

bool ReadSong(const SheetRow& row, Catalogue& catalogue) {
  using namespace Define::SONGSINVENUE_ELEMENT_NAME;
  // The reference to the new record stays valid below because nothing more is added to
  // songsInVenues before the return.
  SongsInVenues& song = catalogue.songsInVenues.emplace_back(SongsInVenues{
      .ID = row.Text(ID),
      .songName = row.Text(SONG_NAME),
      .concertVenuesID = row.Text(CONCERT_VENUE_ID),
      .album = row.Text(ALBUM),
      .length = row.Text(LENGTH),
      .year = row.Text(SONG_YEAR),
      .mainVocal = Define::GetGamePlayCharacterName(row.Text(MAIN_VOCAL)),
  });
  // The position in `audios` is all that tells the tracks apart: guitar is 0, drums 1, vocal 2,
  // bass 3, the merged others 4 and back 5. Reordering the columns would swap tracks without an
  // error.
  for (const auto column :
       {GUITAR_AUDIO, DRUMS_AUDIO, VOCAL_AUDIO, BASS_AUDIO, MERGE_OTHERS_AUDIO, BACK_AUDIO}) {
    song.audios.push_back(row.Text(column));
  }
  // The same order as the first four tracks, so audios[1] and colors[1] both belong to the drums.
  for (const auto column : {GUITAR_NOTE_COLOR, DRUMS_NOTE_COLOR, VOCAL_NOTE_COLOR, BASS_NOTE_COLOR}) {
    song.colors.push_back(Define::ParseColor(row.Text(column)));
  }
  return true;
}

bool ReadDifficulty(const SheetRow& row, Catalogue& catalogue) {
  using namespace Define::SONGDIFFICULTY_ELEMENT_NAME;
  // Only columns of the sheet are set. What the player achieves, such as dicsCollect and
  // bestScore, keeps the defaults of the record.
  catalogue.songDifficulty.push_back({
      .ID = row.Text(ID),
      .songID = row.Text(SONG_ID),
      .difficult = Define::GetDifficultBy(row.Text(DIFFICULT)),
      .levelDesign = row.Text(LEVEL_DESIGN),
      .discRequirement = Define::GetDiscTypeBy(row.Text(DISC_REQUIREMENT)),
      .requirementFrom = row.Text(REQUIREMENT_FROM),
      .scoreToGainPlatinum = row.Int(SP),
      .scoreToGainGold = row.Int(SG),
      .scoreToGainSilver = row.Int(SS),
      .coinsRewardOnPlatinum = row.Int(RP),
      .coinsRewardOnGold = row.Int(RG),
      .coinsRewardOnSilver = row.Int(RS),
      .unlocked = row.Bool(UNLOCKED),
  });
  return true;
}

bool ReadOutfit(const SheetRow& row, Catalogue& catalogue) {
  using namespace Define::COSTUME_ELEMENT_NAME;
  Costume outfit;
  outfit.ID = row.Text(ID);
  outfit.character = Define::GetCostumeCharName(row.Text(OWNER));
  outfit.venueRequirement = row.Text(VENUE_REQUIREMENT);
  outfit.status = Define::GetStatus(row.Text(STATUS));
  outfit.price = row.Int(PRICE);
  // The order is fixed as hair, torso, pant and accessory; the list itself does not say which
  // piece is which.
  outfit.costumeItemIDs = {row.Text(HAIR), row.Text(TORSO), row.Text(PANT), row.Text(ACCESSORY)};
  // Must come before Index is used below, since NONE has no place in the array. ReadCatalogue
  // turns the false into a warning.
  if (outfit.character == Define::COSTUME_CHAR::NONE) return false;
  catalogue.costumeStore.costumeChars[Index(outfit.character)].costumes.push_back(outfit);
  return true;
}

bool ReadPiece(const SheetRow& row, Catalogue& catalogue) {
  using namespace Define::COSTUME_ITEM_ELEMENT_NAME;
  CostumeItem piece;
  piece.ID = row.Text(ID);
  piece.character = Define::GetCostumeCharName(row.Text(OWNER));
  piece.type = Define::GetCostumeItemType(row.Text(TYPE));
  piece.status = Define::GetStatus(row.Text(STATUS));
  if (piece.character == Define::COSTUME_CHAR::NONE) return false;
  // A piece without a known type has no list to go into and is left out. The row still counts as
  // read, so no warning is given.
  if (piece.type != Define::COSTUME_ITEM_TYPE::NONE) {
    CostumeItemChar& member = catalogue.costumeItemStore.costumeItemChars[Index(piece.character)];
    member.costumeItemsTypes[Index(piece.type)].costumeItems.push_back(piece);
  }
  return true;
}

bool ReadMove(const SheetRow& row, Catalogue& catalogue) {
  using namespace Define::SPECIALMOVE_ELEMENT_NAME;
  SpecialMoveItem move;
  move.ID = row.Text(ID);
  move.nameItem = row.Text(NAME);
  move.character = Define::GetCostumeCharName(row.Text(USER));
  move.venueRequirement = row.Text(VENUE_REQUIREMENT);
  move.price = row.Int(PRICE);
  move.status = Define::GetStatus(row.Text(STATUS));
  // Without an owner there is no list to hold the move, so the record built above is dropped.
  if (move.character == Define::COSTUME_CHAR::NONE) return false;
  catalogue.specialMoveStore.specialMoveChars[Index(move.character)].specialMoveItems.push_back(move);
  return true;
}

bool ReadArchive(const SheetRow& row, Catalogue& catalogue) {
  using namespace Define::ARCHIVE_ELEMENT_NAME;
  // References to other sheets are kept as plain ID text and not resolved here, so a wrong one
  // shows only when it is looked up.
  catalogue.listArchive.push_back({
      .ID = row.Text(ID),
      .VENUE_ID = row.Text(VENUE_ID),
      .STR_ID = row.Text(STR_ID),
      .YEAR = row.Text(YEAR),
      .SPR_ID = row.Text(SPR_ID),
      .isShowVideo = row.Bool(VIDEO),
      .ARI_ID_01 = row.Text(ARI_ID_01),
      .ARI_ID_02 = row.Text(ARI_ID_02),
  });
  return true;
}

bool ReadArchiveInfo(const SheetRow& row, Catalogue& catalogue) {
  using namespace Define::ARCHIVE_INFO_ELEMENT_NAME;
  catalogue.listArchiveInfo.push_back({
      .ID = row.Text(ID),
      .SONG_ID = row.Text(SONG_ID),
      .STR_ID = row.Text(STR_ID),
      .ARF_ID_01 = row.Text(ARF_ID_01),
      .ARF_ID_02 = row.Text(ARF_ID_02),
  });
  return true;
}

bool ReadArchiveFact(const SheetRow& row, Catalogue& catalogue) {
  using namespace Define::ARCHIVE_FACT_ELEMENT_NAME;
  // The difficulty and the disc go through the same conversions as in ReadDifficulty, so both
  // sheets must spell them alike.
  catalogue.listArchiveFact.push_back({
      .ID = row.Text(ID),
      .STR_ID = row.Text(STR_ID),
      .STR_ID_CONTENT = row.Text(STR_ID_CONTENT),
      .DIFFICULTY_REQUIRED = Define::GetDifficultBy(row.Text(DIFFICULTY_REQUIRED)),
      .DISC_REQUIRED = Define::GetDiscTypeBy(row.Text(DISC_REQUIRED)),
      .SPR_ID_SMALL = row.Text(SPR_ID_SMALL),
      .SPR_ID_LARGE = row.Text(SPR_ID_LARGE),
  });
  return true;
}

bool ReadAchievement(const SheetRow& row, Catalogue& catalogue) {
  using namespace Define::ACHIEVEMENT_ELEMENT_NAME;
  const std::string id = row.Text(ID);
  // The number follows a prefix of two characters; an ID ending in 12 after it gives 12, and the
  // type below becomes 11, as the enumeration counts from 0. A short ID or an unreadable number
  // becomes 0 and is caught by the next check.
  const int number = id.size() > 2 ? ParseWholeNumber(id.substr(2)).value_or(0) : 0;
  // Stops the whole load rather than skipping the row, because the type of the achievement comes
  // from this number alone.
  if (number < 1) throw FormatError(fmt::format("the achievement {} has no number in its id", id));
  // Requirements and rewards run in parallel, so each reward stands at the index of its
  // requirement.
  catalogue.listAchievement.push_back({
      .mType = static_cast<Define::ACHIEVEMENT_TYPE>(number - 1),
      .Requements = {row.StrictInt(REQUIREMENT_1), row.StrictInt(REQUIREMENT_2),
                     row.StrictInt(REQUIREMENT_3)},
      .RewardCoins = {row.StrictInt(REWARD_1), row.StrictInt(REWARD_2), row.StrictInt(REWARD_3)},
  });
  return true;
}

// The readers share one signature, so a plain function pointer is enough to choose between them.
struct SheetReader {
  std::string_view name;
  bool (*read)(const SheetRow&, Catalogue&);
};

// Serves both to find the reader and to check that no sheet is absent, so a new entry also makes
// its sheet mandatory. The size must grow with it; a size too large would leave entries with no
// name and a null function.
constexpr std::array<SheetReader, 10> kReaders = {{
    {Define::CONCERTVENUE_SHEET, ReadVenue},
    {Define::SONGSINVENUE_SHEET, ReadSong},
    {Define::SONGDIFFICULTY_SHEET, ReadDifficulty},
    {Define::COSTUME_SHEET, ReadOutfit},
    {Define::COSTUME_ITEM_SHEET, ReadPiece},
    {Define::SPECIALMOVE_SHEET, ReadMove},
    {Define::ARCHIVE_SHEET, ReadArchive},
    {Define::ARCHIVE_INFO_SHEET, ReadArchiveInfo},
    {Define::ARCHIVE_FACT_SHEET, ReadArchiveFact},
    {Define::ACHIEVEMENT_SHEET, ReadAchievement},
}};

}  // namespace

std::vector<std::string> ReadCatalogue(const std::vector<Sheet>& sheets, Catalogue& catalogue) {
  std::vector<std::string> warnings;
  for (const Sheet& sheet : sheets) {
    const SheetReader* reader = FindBy(kReaders, &SheetReader::name, sheet.name);
    // Sheets without a reader are passed over, so the resource may hold more than the game reads.
    if (!reader) continue;
    for (const SheetRow& row : sheet.rows) {
      // Ends this sheet, so rows below the marker are ignored. It is tested before the reader
      // runs, or the marker would be read as a record.
      if (Database::IsEndJson(row)) break;
      if (reader->read(row, catalogue)) continue;
      warnings.push_back(
          fmt::format("{} of \"{}\" names no member and is skipped", row.Text("ID"), sheet.name));
    }
  }
  for (const SheetReader& reader : kReaders) {
    // Asks only whether the sheet is there; one without rows passes and leaves its list empty.
    if (!FindBy(sheets, &Sheet::name, reader.name)) {
      throw FormatError(fmt::format("the sheet \"{}\" is missing", reader.name));
    }
  }
  return warnings;
}

}  // namespace zarvo
