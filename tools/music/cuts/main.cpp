// Cuts a clip out of a rendered song: a preview, a jingle, a member's turn in the studio.

#include <algorithm>
#include <cstdio>

#include <CLI/CLI.hpp>

#include "music/audio/Bundle.h"
#include "music/audio/Effects.h"
#include "music/audio/Filter.h"
#include "music/audio/Vorbis.h"
#include "music/cuts/Segment.h"
#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/base/Names.h"

namespace zarvo::music {
namespace {

// The initial values are the defaults of the command line, since an option that is not given
// leaves its field alone.
struct Cut {
  std::string score, bundle, output;
  std::string from;  // a section; by default the first one in which the stems are busiest
  std::vector<std::string> stems;
  double seconds = 0;
  double fadeIn = 0.03, fadeOut = 1.5;
  double loudness = -16;
  bool inStudio = false;
};

std::vector<Stem> StemsOf(const Cut& cut) {
  std::vector<Stem> stems;
  for (int index = 0; index < kStemCount; ++index) {
    const Stem stem = static_cast<Stem>(index);
    // The result follows the order of Stem, not that of the options; no names at all means every
    // stem.
    if (cut.stems.empty() || std::ranges::count(cut.stems, EnumName(stem))) stems.push_back(stem);
  }
  // A stem is added once at most, so fewer stems than names means that a name matched nothing or
  // was given twice.
  if (stems.size() < cut.stems.size()) throw ContentError(cut.output, "names a stem that does not exist");
  return stems;
}

void MakeCut(const Cut& cut) {
  const Score score = LoadScore(cut.score);
  const std::vector<Stem> stems = StemsOf(cut);
  // A named section wins. Otherwise only the parts that belong to the chosen stems are weighed.
  const double start =
      cut.from.empty() ? BusiestStart(score, stems, cut.seconds) : score.FindSection(cut.from).time;

  // The clip is shortened near the end of the song: 15 s asked for at 170 s of a 180 s song give
  // 10 s.
  Stereo clip(Frames(std::min(cut.seconds, score.Length() - start)));
  for (const Stem stem : stems) {
    const std::string name = score.StemName(stem) + ".ogg";
    Add(clip, DecodeVorbis(ReadFromBundle(cut.bundle, name), name, start - kPickUp, cut.seconds));
  }
  Fade(clip, cut.fadeIn, cut.fadeOut);
  if (cut.inStudio) {
    Equalize(clip, {Filter::HighShelf(5000, -4)});
    Reverberate(clip, {.decay = 0.5, .size = 0.35, .wet = -8});
    // The reverberation comes after the first fade and may still sound at the end, so a second,
    // short fade closes it.
    Fade(clip, 0, 0.05);
  }
  // Levelled after the effects, because they change the loudness. The limiter follows, because
  // levelling can raise the peaks.
  Level(clip, cut.loudness);
  if (Peak(clip) == 0) throw ContentError(cut.output, "is silent");
  Limit({&clip, 1}, Gain(-2));
  WriteFile(cut.output, EncodeVorbis(clip));
}

}  // namespace
}  // namespace zarvo::music

int main(int count, char** arguments) try {
  zarvo::music::Cut cut;
  CLI::App app("Cuts a clip out of a rendered song");
  app.add_option("score", cut.score)->required();
  app.add_option("bundle", cut.bundle)->required();
  app.add_option("output", cut.output)->required();
  app.add_option("--seconds", cut.seconds)->required();
  app.add_option("--from", cut.from, "The section at which the clip starts");
  app.add_option("--stem", cut.stems, "Guitar, Drums, Vocal, Bass, Others or Back; all by default");
  app.add_option("--fade-in", cut.fadeIn);
  app.add_option("--fade-out", cut.fadeOut);
  app.add_option("--loudness", cut.loudness, "LUFS");
  app.add_flag("--in-studio", cut.inStudio, "As heard in the band's rehearsal room");
  // CLI11_PARSE returns from main by itself on bad arguments or a call for help, so this runs only
  // with a complete Cut.
  CLI11_PARSE(app, count, arguments);
  zarvo::music::MakeCut(cut);
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
