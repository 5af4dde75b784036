/*
 * Renders short scores to four stems and checks their timing, loudness, headroom and errors. The
 * shared song lets the parts enter one by one in its first bar, so that a sound on the wrong stem
 * shows as a wrong entry time.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "music/render/Mix.h"
#include "platform/base/Error.h"

namespace zarvo::music {
namespace {

// Each member plays one beat of his own, and then all play together.
constexpr std::string_view kSong = R"(
song TEST
tempo 120
section a 2
  chords E
  guitar p... | p
  drums .k.. | k & c
  sing a
  voice ..e4. | e4
  bass ...1 | 1
form a
)";

TEST(Mix, EachPartSoundsOnItsOwnStemFromItsOwnBeat) {
  const Score score = ParseScore(kSong, "T.score");
  const std::vector<Stereo> stems = MixStems(score);
  for (int stem = 0; stem < 4; ++stem) {
    // The level is taken from the first bar alone, a little before the second, where all play
    // together.
    const float audible = 0.25f * Peak(Slice(stems[stem], 0, score.bars[1].time - 0.1));
    const auto first =
        std::ranges::find_if(stems[stem].left, [&](float sample) { return std::abs(sample) > audible; });
    const double heard = static_cast<double>(first - stems[stem].left.begin()) / kRate;
    // A beat lasts 0.5 s, so stems 0 to 3 enter at 0, 0.5, 1 and 1.5 s into the bar.
    EXPECT_NEAR(heard, score.bars[0].time + 0.5 * stem, 0.02) << stem;
  }
}

TEST(Mix, TheStemsAreLevelledRepeatablyAndNoChoiceOfThemClips) {
  const Score score = ParseScore(kSong, "T.score");
  const std::vector<Stereo> stems = MixStems(score);
  EXPECT_NEAR(Loudness(Sum(stems)), -16, 1);
  EXPECT_TRUE(Sum(stems).left == Sum(MixStems(score)).left);
  // The bits of `heard` choose the stems, and 1 to 15 covers each non-empty choice: 5 is stems 0
  // and 2.
  for (int heard = 1; heard < 16; ++heard) {
    std::vector<Stereo> chosen;
    for (int stem = 0; stem < 4; ++stem) {
      if (heard >> stem & 1) chosen.push_back(stems[stem]);
    }
    EXPECT_LT(Peak(Sum(chosen)), 0.8f);
  }
}

TEST(Mix, AnUnknownSoundIsRefusedWithItsSection) {
  const Score score = ParseScore("song TEST\nsection a 1\nsound bass tuba\nbass e1\nform a", "T.score");
  EXPECT_THAT([&] { MixStems(score); },
              testing::ThrowsMessage<ContentError>("T.score:2: there is no sound \"tuba\""));
}

}  // namespace
}  // namespace zarvo::music
