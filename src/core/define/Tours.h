#pragma once

#include <array>
#include <string_view>

#include "core/define/Band.h"

// The ten venues and twenty songs of docs/history.md, in catalogue order.
namespace zarvo::Define {

// clang-format off
enum class VENUE_INDEX {
  VENUE_0, VENUE_1, VENUE_2, VENUE_3, VENUE_4, VENUE_5, VENUE_6, VENUE_7, VENUE_8, VENUE_9, COUNT,
};
enum class SONG_INDEX {
  SONG_00, SONG_01, SONG_02, SONG_03, SONG_04, SONG_05, SONG_06, SONG_07, SONG_08, SONG_09,
  SONG_10, SONG_11, SONG_12, SONG_13, SONG_14, SONG_15, SONG_16, SONG_17, SONG_18, SONG_19,
};

using VenueTable = std::array<std::string_view, Index(VENUE_INDEX::COUNT)>;

inline constexpr VenueTable kVenueIds = {
    "CV001", "CV002", "CV003", "CV004", "CV005", "CV006", "CV007", "CV008", "CV009", "CV010",
};
// A venue's bundle has its scene's name in lower case.
inline constexpr VenueTable VENUE_SCENE = {
    "DampFuse", "AxleRoadhouse", "TeatroOrlune", "DrydockNine", "ThistledownFields",
    "AntennaRoof", "EmberQuarry", "RimeglassHall", "PrismDome", "FoundryStadium",
};
inline constexpr VenueTable kVenueMatchWords = {
    "damp fuse", "axle roadhouse", "teatro orlune", "drydock nine", "thistledown fields",
    "antenna roof", "ember quarry", "rimeglass hall", "prism dome", "foundry stadium",
};
inline constexpr VenueTable TOUR_VIDEOS = {
    "TourVideos/DampFuse", "TourVideos/AxleRoadhouse", "TourVideos/TeatroOrlune", "TourVideos/DrydockNine",
    "TourVideos/ThistledownFields", "TourVideos/AntennaRoof", "TourVideos/EmberQuarry",
    "TourVideos/RimeglassHall", "TourVideos/PrismDome", "TourVideos/FoundryStadium",
};

// A song's code names its stems, charts, bundle and preview.
inline constexpr std::array<std::string_view, 20> SONG_NAME = {
    "FUSE", "RUST", "GRVL", "HUBC", "LNTN", "VLVT", "BRNC", "TIDE", "VANE", "MUDC",
    "ELEV", "ANTN", "SCRP", "DUST", "FRST", "AURA", "MIRR", "SEVN", "MTCH", "AMPS",
};
// clang-format on

inline constexpr std::string_view PREVIEW_PATH = "Music/Previews/";

// The id of the venue whose match word the text contains, in any case; empty for none.
std::string_view GetVenueRequirement(std::string_view text);

// The form that the bassist's move US03 takes at that venue.
constexpr SPECIALMOVE_ID_INDEX VenueVariantOfUS03(int venueIndex) {
  return static_cast<SPECIALMOVE_ID_INDEX>(ToInt(SPECIALMOVE_ID_INDEX::US03_VENUE_0) + venueIndex);
}

}  // namespace zarvo::Define
