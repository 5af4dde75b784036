/*
 * Spells out, as compile-time strings, the names of the catalogue, of its sheets and of the
 * columns in them. The sheet names come first, then namespaces that each hold the columns of one
 * sheet. The namespaces keep apart names that recur, such as ID; qualify them, since
 * using-directives for two of them make ID ambiguous. The spelling is data, not style: spaces,
 * capitals and the dot in "No." all count when a std::string_view is compared, so a value here may
 * change only together with the sheet it names.
 */
#pragma once

#include <string_view>

// The names of the catalogue, its sheets and their columns; see docs/content/catalogue.md.
namespace zarvo::Define {

inline constexpr std::string_view DATABASE_NAME = "Database/Zarvo_balance_new";
// Sheet names of several words are not uniform: the first three have spaces, while CostumeItem and
// those after it are run together.
inline constexpr std::string_view CONCERTVENUE_SHEET = "Concert Venues";
inline constexpr std::string_view SONGSINVENUE_SHEET = "Songs In Venues";
inline constexpr std::string_view SONGDIFFICULTY_SHEET = "Song Difficulty";
// Costume is also the start of CostumeItem and CostumeConfig, as Archive is of ArchiveInfo and
// ArchiveFact, so a sheet has to be matched by its whole name and not by a prefix.
inline constexpr std::string_view COSTUME_SHEET = "Costume";
inline constexpr std::string_view COSTUME_ITEM_SHEET = "CostumeItem";
// The constant leaves out the Item that the sheet's name carries, unlike COSTUME_ITEM_SHEET.
inline constexpr std::string_view SPECIALMOVE_SHEET = "SpecialMoveItem";
inline constexpr std::string_view ARCHIVE_SHEET = "Archive";
inline constexpr std::string_view ARCHIVE_INFO_SHEET = "ArchiveInfo";
inline constexpr std::string_view ARCHIVE_FACT_SHEET = "ArchiveFact";
inline constexpr std::string_view ACHIEVEMENT_SHEET = "Achievement";

// Sheets that only the remote configuration has.
inline constexpr std::string_view COSTUME_CONFIG_SHEET = "CostumeConfig";
// This name and the next differ only in the last digit, and neither has the space of "Song
// Difficulty".
inline constexpr std::string_view SONGDIFFICULTY_CONFIG_SHEET_1 = "SongDifficultyConfig_1";
inline constexpr std::string_view SONGDIFFICULTY_CONFIG_SHEET_2 = "SongDifficultyConfig_2";
inline constexpr std::string_view ROCKMETER_SHEET = "RockMeter";

namespace CONCERTVENUE_ELEMENT_NAME {
inline constexpr std::string_view NO = "No.";
inline constexpr std::string_view ID = "ID";
inline constexpr std::string_view STADIUM = "Stadium";
inline constexpr std::string_view VENUE_CITY = "VenueCity";
inline constexpr std::string_view TOUR = "Tour";
// The column is Year here, Song Year in the songs' sheet and YEAR in the archive's; no two of
// these compare equal.
inline constexpr std::string_view YEAR = "Year";
inline constexpr std::string_view UNLOCK_SPECIAL_MOVE = "UnlockSpecialMove";
inline constexpr std::string_view DISC_REQUIREMENT = "DiscRequirement";
inline constexpr std::string_view UNLOCKED = "Unlocked";
}  // namespace CONCERTVENUE_ELEMENT_NAME

namespace SONGSINVENUE_ELEMENT_NAME {
inline constexpr std::string_view NO = "No.";
inline constexpr std::string_view ID = "ID";
inline constexpr std::string_view SONG_NAME = "SongName";
// Guitar, drums, vocal and bass each have an audio column and a note colour column.
// MERGE_OTHERS_AUDIO and BACK_AUDIO have no colour beside them, so a loop over pairs has to stop
// at the bass.
inline constexpr std::string_view GUITAR_AUDIO = "GuitarAudio";
inline constexpr std::string_view GUITAR_NOTE_COLOR = "GuitarNoteColor";
inline constexpr std::string_view DRUMS_AUDIO = "DrumsAudio";
inline constexpr std::string_view DRUMS_NOTE_COLOR = "DrumsNoteColor";
inline constexpr std::string_view VOCAL_AUDIO = "VocalAudio";
inline constexpr std::string_view VOCAL_NOTE_COLOR = "VocalNoteColor";
inline constexpr std::string_view BASS_AUDIO = "BassAudio";
inline constexpr std::string_view BASS_NOTE_COLOR = "BassNoteColor";
inline constexpr std::string_view MERGE_OTHERS_AUDIO = "MergeOthersAudio";
inline constexpr std::string_view BACK_AUDIO = "BackAudio";
inline constexpr std::string_view CONCERT_VENUE_ID = "ConcertVenueID";
inline constexpr std::string_view ALBUM = "Album";
inline constexpr std::string_view LENGTH = "Length";
// The one column of this sheet with a space in its name; "SongYear" would not match it.
inline constexpr std::string_view SONG_YEAR = "Song Year";
inline constexpr std::string_view MAIN_VOCAL = "MainVocal";
}  // namespace SONGSINVENUE_ELEMENT_NAME

namespace SONGDIFFICULTY_ELEMENT_NAME {
inline constexpr std::string_view NO = "No.";
inline constexpr std::string_view ID = "ID";
// SongID here, but SONG_ID in the ArchiveInfo sheet.
inline constexpr std::string_view SONG_ID = "SongID";
// The column is called Difficult, although the sheet is called Song Difficulty.
inline constexpr std::string_view DIFFICULT = "Difficult";
inline constexpr std::string_view LEVEL_DESIGN = "LevelDesign";
inline constexpr std::string_view DISC_REQUIREMENT = "DiscRequirement";
inline constexpr std::string_view REQUIREMENT_FROM = "RequirementFrom";
inline constexpr std::string_view SS = "SS";
inline constexpr std::string_view SG = "SG";
inline constexpr std::string_view SP = "SP";
inline constexpr std::string_view RS = "RS";
inline constexpr std::string_view RG = "RG";
inline constexpr std::string_view RP = "RP";
inline constexpr std::string_view UNLOCKED = "Unlocked";
}  // namespace SONGDIFFICULTY_ELEMENT_NAME

namespace COSTUME_ELEMENT_NAME {
inline constexpr std::string_view NO = "No.";
inline constexpr std::string_view ID = "ID";
inline constexpr std::string_view NAME = "Name";
inline constexpr std::string_view OWNER = "Owner";
inline constexpr std::string_view PRIORITY = "Priority";
// Written with a space and a small r, as in the special moves' sheet; DiscRequirement in other
// sheets has neither.
inline constexpr std::string_view VENUE_REQUIREMENT = "Venue requirement";
inline constexpr std::string_view STATUS = "Status";
inline constexpr std::string_view PRICE = "Price";
// The four parts stand side by side as columns here, whereas the CostumeItem sheet has a single
// Type column.
inline constexpr std::string_view TORSO = "Torso";
inline constexpr std::string_view PANT = "Pant";
inline constexpr std::string_view HAIR = "Hair";
inline constexpr std::string_view ACCESSORY = "Accessory";
}  // namespace COSTUME_ELEMENT_NAME

namespace COSTUME_ITEM_ELEMENT_NAME {
inline constexpr std::string_view NO = "No.";
inline constexpr std::string_view ID = "ID";
inline constexpr std::string_view NAME = "Name";
inline constexpr std::string_view OWNER = "Owner";
inline constexpr std::string_view TYPE = "Type";
inline constexpr std::string_view STATUS = "Status";
}  // namespace COSTUME_ITEM_ELEMENT_NAME

namespace SPECIALMOVE_ELEMENT_NAME {
inline constexpr std::string_view NO = "No.";
inline constexpr std::string_view ID = "ID";
inline constexpr std::string_view NAME = "Name";
// The column is User where both costume sheets have Owner, so code shared by these sheets cannot
// use one constant for all of them.
inline constexpr std::string_view USER = "User";
inline constexpr std::string_view DESCRIPTION = "Description";
inline constexpr std::string_view PRICE = "Price";
inline constexpr std::string_view VENUE_REQUIREMENT = "Venue requirement";
inline constexpr std::string_view STATUS = "Status";
}  // namespace SPECIALMOVE_ELEMENT_NAME

namespace ARCHIVE_ELEMENT_NAME {
// From this sheet to the achievements' the columns are in upper case with underscores, and there
// is no "No." column.
inline constexpr std::string_view ID = "ID";
inline constexpr std::string_view VENUE_ID = "VENUE_ID";
inline constexpr std::string_view STR_ID = "STR_ID";
inline constexpr std::string_view YEAR = "YEAR";
inline constexpr std::string_view SPR_ID = "SPR_ID";
inline constexpr std::string_view VIDEO = "VIDEO";
// The number is padded to two digits, so a name built from a counter needs 01 and not 1.
inline constexpr std::string_view ARI_ID_01 = "ARI_ID_01";
inline constexpr std::string_view ARI_ID_02 = "ARI_ID_02";
}  // namespace ARCHIVE_ELEMENT_NAME

namespace ARCHIVE_INFO_ELEMENT_NAME {
inline constexpr std::string_view ID = "ID";
inline constexpr std::string_view SONG_ID = "SONG_ID";
inline constexpr std::string_view STR_ID = "STR_ID";
inline constexpr std::string_view ARF_ID_01 = "ARF_ID_01";
inline constexpr std::string_view ARF_ID_02 = "ARF_ID_02";
}  // namespace ARCHIVE_INFO_ELEMENT_NAME

namespace ARCHIVE_FACT_ELEMENT_NAME {
inline constexpr std::string_view ID = "ID";
inline constexpr std::string_view STR_ID = "STR_ID";
inline constexpr std::string_view STR_ID_CONTENT = "STR_ID_CONTENT";
inline constexpr std::string_view DIFFICULTY_REQUIRED = "DIFFICULTY_REQUIRED";
// DISC_REQUIRED here, against DiscRequirement in the venue and song difficulty sheets.
inline constexpr std::string_view DISC_REQUIRED = "DISC_REQUIRED";
inline constexpr std::string_view SPR_ID_SMALL = "SPR_ID_SMALL";
inline constexpr std::string_view SPR_ID_LARGE = "SPR_ID_LARGE";
}  // namespace ARCHIVE_FACT_ELEMENT_NAME

namespace ACHIEVEMENT_ELEMENT_NAME {
inline constexpr std::string_view ID = "ID";
// Requirements and rewards are both numbered 1 to 3 without a leading zero, so a name built from
// an index that starts at 0 needs 1 added: index 2 gives REQUIREMENT_3.
inline constexpr std::string_view REQUIREMENT_1 = "REQUIREMENT_1";
inline constexpr std::string_view REQUIREMENT_2 = "REQUIREMENT_2";
inline constexpr std::string_view REQUIREMENT_3 = "REQUIREMENT_3";
inline constexpr std::string_view REWARD_1 = "REWARD_1";
inline constexpr std::string_view REWARD_2 = "REWARD_2";
inline constexpr std::string_view REWARD_3 = "REWARD_3";
}  // namespace ACHIEVEMENT_ELEMENT_NAME

namespace ROCKMETER_ELEMENT_NAME {
// The columns return to the style of the first sheets, with "No." and capitalised words instead of
// upper case.
inline constexpr std::string_view NO = "No.";
inline constexpr std::string_view ID = "ID";
inline constexpr std::string_view TYPE = "Type";
inline constexpr std::string_view VALUE = "Value";
}  // namespace ROCKMETER_ELEMENT_NAME

}  // namespace zarvo::Define
