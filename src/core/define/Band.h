#pragma once

#include <array>
#include <string_view>

#include "core/define/Enums.h"

// The four members: their orders, stems, colours and special moves, and what they do on stage.
namespace zarvo::Define {

inline constexpr std::size_t kMemberCount = 4;

// Stage order, which the stems and the note colours follow.
enum class CHARACTERS { UNKNOW = -1, KELM_ORRIN, DORAL_HESK, TAVO_VELMANE, ULVO_PARDEL, ZARVO_BAND, COUNT };
// The order of the catalogue and the profile.
enum class COSTUME_CHAR { NONE = -1, TAVO, KELM, ULVO, DORAL, COUNT };
enum class AUDIOS_INDEX { GUITAR, DRUM, VOCAL, BASS, MERGE_OTHERS, BACK, COUNT };
enum class COLORS { NONE = -1, GRAY, CYAN, RED, GREEN, YELLOW, COUNT };

enum class CHARACTERS_STATUS { IDLE, INSTRUMENT, NO_INSTRUMENT, SING, NO_SING, INSTRUMENT_SING };
enum class CHARACTERS_STATUS_COLUMNS {
  DORAL_INSTRUMENT,
  ULVO_INSTRUMENT,
  KELM_INSTRUMENT,
  TAVO_INSTRUMENT,
  DORAL_SING,
  ULVO_SING,
  KELM_SING,
  TAVO_SING,
  COUNT,
};
enum class MOUTH_STATUS { SILENCE, CLOSE, OPEN, OPEN_CLOSE };
enum class ANIM_TYPE { NORMAL, SPECIFIC_A1, SPECIFIC_A2 };
enum class CINEMATIC_STATE { UNKNOW = -1, INTRO, ACTION_PHRASE };
enum class DRUMSET_NAME { DRUMSET_1, DRUMSET_2, DRUMSET_3, DRUMSET_4, DRUMSET_5, DRUMSET_6 };
enum class STUDIO_ITEMS {
  JUKE_BOX,
  BAND_LOGO,
  PIANO,
  BAND_PICTURE,
  PORTABLE_SYNTHESIZER,
  TRACK_RECORDER,
  GUITARS,
  ACHIEVEMENT_BOARD,
  CHARACTERS,
  DRUMS,
};

// clang-format off
enum class SPECIALMOVE_ID_INDEX {
  NONE = -1,
  TS02, TS11, TS03, TS05, TS06, TS07, TS13, TS14,
  KS01, KS02, KS03, KS04,
  US01, US02, US03,
  US03_VENUE_0, US03_VENUE_1, US03_VENUE_2, US03_VENUE_3, US03_VENUE_4,
  US03_VENUE_5, US03_VENUE_6, US03_VENUE_7, US03_VENUE_8, US03_VENUE_9,
  US04,
  DS01, DS02, DS03, DS04,
};

// By SPECIALMOVE_ID_INDEX. A venue's variant of US03 ends in that venue's VENUE_SCENE.
inline constexpr std::array<std::string_view, 30> SPECIALMOVE_STR_ID = {
    "TS02", "TS11", "TS03", "TS05", "TS06", "TS07", "TS13", "TS14",
    "KS01", "KS02", "KS03", "KS04",
    "US01", "US02", "US03",
    "US03_DampFuse", "US03_AxleRoadhouse", "US03_TeatroOrlune", "US03_DrydockNine", "US03_ThistledownFields",
    "US03_AntennaRoof", "US03_EmberQuarry", "US03_RimeglassHall", "US03_PrismDome", "US03_FoundryStadium",
    "US04",
    "DS01", "DS02", "DS03", "DS04",
};
// clang-format on

// The words by which content is tied to a member: they are looked for in lower-cased names.
inline constexpr std::string_view TavoName = "tavo";
inline constexpr std::string_view KelmName = "kelm";
inline constexpr std::string_view UlvoName = "ulvo";
inline constexpr std::string_view DoralName = "doral";
inline constexpr std::string_view PianoAnimName = "piano";

// The member whose word the text contains, in any case.
COSTUME_CHAR GetCostumeCharName(std::string_view text);
CHARACTERS GetGamePlayCharacterName(std::string_view text);
// GRAY for anything but a member's colour in capitals.
COLORS ParseColor(std::string_view text);
SPECIALMOVE_ID_INDEX GetSpecialMoveIdIndexBy(std::string_view id);

// What belongs to no single member converts to NONE or UNKNOW.
COSTUME_CHAR ToCostumeCharacterName(CHARACTERS member);
CHARACTERS ToGamePlayCharacterName(COSTUME_CHAR member);
CHARACTERS ToGamePlayCharacterName(AUDIOS_INDEX stem);
CHARACTERS ToGamePlayCharacterName(COLORS color);
COLORS ToColors(AUDIOS_INDEX stem);
std::string_view GetNameCharacter(CHARACTERS member);

}  // namespace zarvo::Define
