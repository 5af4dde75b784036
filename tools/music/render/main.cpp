/*
 * Turns a score into a bundle of encoded stems, or prints one error and exits with 1. The length
 * is checked before any mixing, each stem is replaced by what its own encoding decodes to, and the
 * bundle is written last, so a song that fails a check never reaches that step.
 */
#include <cstdio>

#include "music/audio/Bundle.h"
#include "music/audio/Vorbis.h"
#include "music/render/Mix.h"
#include "platform/base/Error.h"

namespace zarvo::music {
namespace {

constexpr double kShortestSong = 120, kLongestSong = 165;
constexpr double kLoudnessTolerance = 2;
constexpr double kQuietestMember = 12;  // LU under the mix; muting a quieter one would go unnoticed

// Judges the stems as the player will hear them: after encoding.
void CheckSound(const Score& score, const std::vector<Stereo>& stems) {
  const Stereo mix = Sum(stems);
  const double loudness = Loudness(mix);
  if (std::abs(loudness - kSongLoudness) > kLoudnessTolerance) {
    throw ContentError(score.file, fmt::format("the mix lies at {:.1f} LUFS", loudness));
  }
  if (Peak(mix) >= 1) throw ContentError(score.file, "the mix clips");
  // Only the four members' stems are tested, each against the whole mix: with a mix at -14 LUFS, a
  // stem under -26 is refused.
  for (const Stem stem : {Stem::Guitar, Stem::Drums, Stem::Vocal, Stem::Bass}) {
    if (Loudness(stems[static_cast<int>(stem)]) < loudness - kQuietestMember) {
      throw ContentError(score.file, fmt::format("{} is lost in the mix", score.StemName(stem)));
    }
  }
}

void RenderSong(const Score& score, const std::filesystem::path& bundle) {
  // The length includes the ring-out after the last bar. The message repeats both limits as text
  // and must change with them.
  if (score.Length() < kShortestSong || score.Length() > kLongestSong) {
    throw ContentError(score.file, fmt::format("lasts {:.0f} s; a song lasts 2:00 to 2:45", score.Length()));
  }
  std::vector<Stereo> stems = MixStems(score);
  std::map<std::string, std::string> files;
  for (int stem = 0; stem < kStemCount; ++stem) {
    const std::string name = score.StemName(static_cast<Stem>(stem)) + ".ogg";
    files[name] = EncodeVorbis(stems[stem]);
    stems[stem] = DecodeVorbis(files[name], name);
  }
  CheckSound(score, stems);
  WriteBundle(bundle, files);
}

}  // namespace
}  // namespace zarvo::music

int main(int count, char** arguments) try {
  if (count != 3) throw std::invalid_argument("usage: render_song SCORE BUNDLE");
  zarvo::music::RenderSong(zarvo::music::LoadScore(arguments[1]), arguments[2]);
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
