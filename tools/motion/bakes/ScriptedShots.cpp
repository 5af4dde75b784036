/*
 * Writes one JSON file that gives each song its camera shots: one for a solo, where a fitting
 * section is found, and one for the last chorus. The times come from the score's sections and the
 * shots from its level. The timelines of BakeSong have to be there first, since a song without
 * them stops the bake.
 */
#include "core/define/Tours.h"
#include "motion/bakes/Output.h"
#include "motion/song/Beat.h"
#include "platform/base/Error.h"

namespace zarvo::motion {
namespace {

// Of Stage/Cameras/SetPieces. The songs take them in turn.
constexpr std::array kSoloShots = {"SoloFromTheFloor", "SoloPushIn", "SoloCrane"};
constexpr std::array kChorusShots = {"ChorusAlongTheLine", "ChorusFromTheDrums", "ChorusRise"};

Json Timer(const music::Section& section, std::string_view shot) {
  return {{"startTime", Rounded(SpanOf(section).start)}, {"customCamera", shot}};
}

// The first guitar solo, if there is one, and the last chorus.
Json TimersOf(const music::Score& score) {
  const auto turn = static_cast<std::size_t>(score.level);
  Json timers;
  // Only a section after the chorus that FindSection gives can count, and 6 seconds exactly is too
  // short.
  const auto solo = std::ranges::find_if(score.sections, [&score](const music::Section& section) {
    return section.time > score.FindSection("chorus").time &&
           Sounds(score, music::Part::Lead, SpanOf(section)) &&
           !Sounds(score, music::Part::Voice, SpanOf(section)) && section.length > 6 &&
           section.name != "intro";
  });
  if (solo != score.sections.end()) timers.push_back(Timer(*solo, kSoloShots[turn % kSoloShots.size()]));
  const auto chorus =
      std::ranges::find(score.sections.rbegin(), score.sections.rend(), "chorus", &music::Section::name);
  // The extra third shifts the pairing: levels 0 and 3 share a solo shot, but get chorus shots 0
  // and 1. A pair comes back only after nine levels.
  timers.push_back(Timer(*chorus, kChorusShots[(turn + turn / 3) % kChorusShots.size()]));
  return timers;
}

}  // namespace

void BakeScriptedShots(const Folders& folders) {
  Json children = Json::array({Json{{"include", "Stage/Cameras/SetPieces"}}});
  for (const std::string_view code : Define::SONG_NAME) {
    if (!std::filesystem::exists(folders.resources / fmt::format("SongTimelinePrefabs/{}.json", code)))
      throw ContentError(code, "the song has no timelines; is its score missing?");
    const Json shots = {{"songName", code},
                        {"customCameras", TimersOf(music::LoadScore(folders.Score(code)))}};
    children.push_back({{"name", code}, {"CustomCameras", shots}});
  }
  WriteJson(folders, "Stage/Cameras/Scripted",
            {{"CustomCamerasManager", {{"customCameras", Define::SONG_NAME}}}, {"children", children}});
}

}  // namespace zarvo::motion
