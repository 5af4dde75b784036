/*
 * Answers questions about a finished score and maps parts to stems; those about length and piano
 * need at least one bar and one section, which a parsed score has.
 */
#include "music/score/Score.h"

#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/base/Names.h"
#include "platform/base/Strings.h"

namespace zarvo::music {
namespace {

constexpr double kRingOut = 3.0;

}  // namespace

const Section& Score::FindSection(std::string_view name) const {
  for (const Section& section : sections) {
    if (section.name == name) return section;
  }
  throw ContentError(file, fmt::format("no section \"{}\" is played", name));
}

// The keys sound of the first section decides for the whole song.
bool Score::HasPiano() const { return sections.front().sounds[static_cast<int>(Part::Keys)] == "piano"; }

double Score::Length() const { return bars.back().time + bars.back().length + kRingOut; }

std::string Score::StemName(Stem stem) const {
  return code + "_" + (stem == Stem::Others && HasPiano() ? "PIANO" : ToUpper(EnumName(stem)));
}

Stem StemOf(Part part) {
  // In the order of Part. A part added without an entry here would fall to Guitar, the stem with
  // value 0.
  constexpr std::array<Stem, kPartCount> kStems = {Stem::Drums,  Stem::Bass,   Stem::Guitar,
                                                   Stem::Guitar, Stem::Vocal,  Stem::Back,
                                                   Stem::Back,   Stem::Others, Stem::Back};
  return kStems[static_cast<int>(part)];
}

Score LoadScore(const std::filesystem::path& path) { return ParseScore(ReadFile(path), path.string()); }

}  // namespace zarvo::music
