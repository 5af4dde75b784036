/*
 * Parses small scores and compares the events that come out: when they start, how long they last
 * and which pitches they hold. The helpers wrap the lines under test in a song at one beat a
 * second, so expected times can be read as beats. Pitches are MIDI note numbers, with c4 as 60.
 */
#include <gmock/gmock.h>

#include "music/score/Score.h"
#include "platform/base/Error.h"

namespace zarvo::music {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pointwise;
using testing::ThrowsMessage;

// At this tempo a beat lasts a second. The lines given start at line 4.
Score Parse(std::string_view lines, std::string_view form = "a", int bars = 2) {
  return ParseScore(fmt::format("song TEST\ntempo 60\nsection a {}\n{}\nform {}\n", bars, lines, form),
                    "T.score");
}

std::vector<double> Beats(const Score& score, Part part) {
  std::vector<double> beats;
  // Times count from the first bar, wherever it lies in the song.
  for (const Event& event : score.Events(part)) beats.push_back(event.time - score.bars[0].time);
  return beats;
}

std::vector<std::vector<int>> Pitches(const Score& score, Part part) {
  std::vector<std::vector<int>> pitches;
  for (const Event& event : score.Events(part)) pitches.push_back(event.pitches);
  return pitches;
}

TEST(Score, StepsShareTheirBar) {
  const struct {
    std::string_view lines;
    std::vector<double> beats;
  } cases[] = {
      {"drums k.k. | ...k", {0, 2, 7}},
      {"drums k[.k].. | .", {0, 1.5}},
      {"drums .k.......... | .", {1 / 3.0}},
      {"drums k... & .s", {0, 2, 4, 6}},
      {"drums k\ndrums .k", {0, 6}},
      {"let two = k | .k\ndrums $two & ...c", {0, 3, 6}},
      {"swing 8 60\ndrums kkk..... | .", {0, 0.6, 1}},
      {"meter 6/8\ndrums .k.k.. | k", {1 / 3.0, 1, 2}},
      {"meter 7/8\ndrums ......k*2", {3, 6.5}},
  };
  // A bar's steps divide it evenly: in "k[.k].." the bracket halves the second beat, so its k
  // falls at 1.5. Swing moves the off-beat from 0.5 to 0.6. In 7/8 a bar lasts 3.5 s, so the k at
  // 3 s comes again at 6.5 s.
  for (const auto& [lines, beats] : cases) {
    EXPECT_THAT(Beats(Parse(lines), Part::Drums), Pointwise(DoubleNear(1e-9), beats)) << lines;
  }
}

TEST(Score, NotesAreNamedOrTakenFromTheChord) {
  using Keys = std::vector<std::vector<int>>;
  // A note without a number keeps the octave of the one before, so f# after b#3 is 54, and a comma
  // lowers it: c after d5 would be 72, and "c," is 60.
  EXPECT_EQ(Pitches(Parse("lead c4 bb b#3 f# | E2 a4+d5 c, ."), Part::Lead),
            (Keys{{60}, {70}, {60}, {54}, {40, 47, 52}, {69, 74}, {60}}));
  // Digits count degrees from the chord's root, so 1358 over Am is a, c, e, a. Over D/F# the 1 is
  // the f# after the slash.
  EXPECT_EQ(Pitches(Parse("chords Am | D/F#\nbass 1358 | 15,"), Part::Bass),
            (Keys{{33}, {36}, {40}, {45}, {30}, {33}}));
  // The form's "a+2" plays the section again two semitones higher: 43 becomes 45.
  EXPECT_EQ(Pitches(Parse("chords G | G\nguitar p | a2", "a a+2"), Part::Guitar),
            (Keys{{43, 50, 55}, {45}, {45, 52, 57}, {47}}));
}

TEST(Score, ATieCrossesBarsAndAChordIsStruckAgainWhenTheHarmonyChanges) {
  const Score score = Parse("chords C G | G\nlead . . . c4 | - - . .\npad x | .");
  ASSERT_EQ(score.Events(Part::Lead).size(), 1u);
  // The note on the last beat gains two more from the dashes: 1 + 2 = 3 s.
  EXPECT_NEAR(score.Events(Part::Lead)[0].length, 3, 1e-9);
  // The one x is split at beat 2, where C gives way to G; the second bar rests.
  EXPECT_THAT(Beats(score, Part::Pad), Pointwise(DoubleNear(1e-9), {0.0, 2.0}));
  EXPECT_THAT(Pitches(score, Part::Pad), ElementsAre(ElementsAre(55, 60, 64), ElementsAre(55, 59, 62)));
}

TEST(Score, ACopiedSectionReplacesOnlyTheLinesThatItGives) {
  const Score score = Parse("drums k\nlead c4\nsection b like a loud\nlead d4 | .", "a b");
  // One kick a bar, over two bars in each of two sections, makes four. The lead of b is its own d4
  // with a rest after it.
  EXPECT_EQ(score.Events(Part::Drums).size(), 4u);
  EXPECT_THAT(Pitches(score, Part::Lead), ElementsAre(ElementsAre(60), ElementsAre(60), ElementsAre(62)));
  EXPECT_EQ(score.FindSection("b").energy, Energy::Loud);
}

TEST(Score, TheHarmonyStaysInTheChordOrTheKey) {
  const Score score = Parse("key Am\nchords Am | E\nharmony on\nvoice a4 b c5 e | e4 . . .");
  // The d (74) over Am is in the key but not in the chord; the g# (68) comes from the E chord,
  // outside natural A minor.
  EXPECT_THAT(Pitches(score, Part::Harmony), ElementsAre(ElementsAre(72), ElementsAre(74), ElementsAre(76),
                                                         ElementsAre(81), ElementsAre(68)));
}

TEST(Score, AMistakeIsRefusedWithItsLine) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"drums kkkkkkk", "7 steps do not fit 4/4"},
      {"drums k | k | k", "3 bars do not fill"},
      {"drums q", "is no drum"},
      {"drums k[kk", "stray bracket"},
      {"drums k | | k", "a bar is empty"},
      {"drums $beat", "no pattern"},
      {"lead h4 .", "3 steps"},
      {"lead . -", "holds no note"},
      {"lead c9", "out of range"},
      {"bass 1", "needs a line of chords"},
      {"chords Hm", "is no chord"},
      {"tempo fast", "is not a number"},
      {"sing ka", "a syllable"},
      {"banjo c4", "no line begins"},
  };
  for (const auto& [line, message] : cases) {
    // The faulty line is always the fourth of the text, after song, tempo and section, hence the
    // fixed "T.score:4: ".
    EXPECT_THAT([&] { Parse(line); },
                ThrowsMessage<ContentError>(AllOf(HasSubstr("T.score:4: "), HasSubstr(message))))
        << line;
  }
}

}  // namespace
}  // namespace zarvo::music
