/*
 * Crowd noises are built from single people: each kind of layer hands Gather a function that makes
 * one person's mono sound. Gather calls it once per person, then dulls, pans and weakens the
 * result by that person's distance and adds it to a shared stereo buffer. The draws inside follow
 * one pattern, first the person's lasting traits, then the moments at which he sounds. A single
 * Dice passes through all of it, so adding, dropping or moving a draw changes whatever is drawn
 * later.
 */
#include <algorithm>
#include <numbers>
#include <span>

#include "music/audio/Filter.h"
#include "music/audio/Singer.h"
#include "sounds/Sources.h"

// A crowd is made one person at a time. A few stand close enough to be told apart, which is what keeps it
// from sounding like hiss.
namespace zarvo::sounds {
namespace {

using namespace music;

// Seconds of room after the nominal end. At "burst" 1 a cheer starts by 0.98 * seconds + 0.21,
// lasts up to 1.9 and is given 0.3 more, which still ends inside seconds + 2.5.
constexpr double kTail = 2.5;

struct Person {
  Throat throat;
  double pitch;  // of the speaking voice
};

// Half the voices are high, on pitches 54 to 60, and half low, on 44 to 50. Braced lists are
// evaluated from left to right, which fixes the order of these draws; plain function arguments
// would not.
Person Someone(Dice& dice) {
  const bool isHigh = dice.Below(2) == 0;
  const double size = dice.Between(0.93, 1.08) * (isHigh ? 1.16 : 1);
  return {{.size = size, .breath = dice.Between(0.08, 0.25), .vibrato = 0.15, .rasp = dice.Between(0.2, 0.6)},
          dice.Between(-3, 3) + (isHigh ? 57 : 47)};
}

// The list must not be empty. A syllable that is listed twice comes twice as often, such as "wu"
// among the shouts.
std::string OneOf(std::span<const std::string_view> syllables, Dice& dice) {
  return std::string(syllables[dice.Below(static_cast<int>(syllables.size()))]);
}

// Adds what `act` gives for each of the layer's people, each from a place of his own in the hall.
Stereo Gather(Layer& layer, double seconds, Dice& dice, const auto& act) {
  // A fraction is cut off. With 0 people the loop and its division are skipped and the buffer
  // stays silent.
  const int people = static_cast<int>(layer.Number("people"));
  Stereo out(Frames(seconds + kTail));
  for (int i = 0; i < people; ++i) {
    // The square root spreads people evenly over the floor instead of along a line. Of 28 people
    // the first stands at 1, the fifteenth at sqrt(8) = 2.83 and the last at 3.81, so few are near
    // and many far.
    const double distance = std::sqrt(1 + 14.0 * i / people);
    Mono sound = act();
    Equalize(sound, {Filter::HighShelf(2500, -3 * distance)});
    AddPanned(out, sound, static_cast<float>(dice.Between(-0.95, 0.95)), static_cast<float>(1 / distance));
  }
  return out;
}

// When somebody joins in: anywhere at "burst" 1, and the higher it is the more of them at once.
double JoinTime(double burst, double seconds, Dice& dice) {
  // A higher power pushes the draws towards 0. For 10 seconds and a draw of 0.5, "burst" 3 gives
  // 0.7 * 10 * 0.125 = 0.875, and "burst" 1 gives 0.98 * 10 * 0.5 = 4.9, each plus 0.06 to 0.21.
  return 0.06 + dice.Between(0, 0.15) +
         0.7 * seconds * std::pow(dice.Between(0, 1), burst) * (burst > 1 ? 1 : 1.4);
}

}  // namespace

Stereo Cheers(Layer& layer, double seconds, Dice& dice) {
  static constexpr std::string_view kShouts[] = {"yea", "ya", "wu", "wo", "hei", "a", "wau", "ye", "wu"};
  // Must be read out here: reading takes the setting out of the layer, so inside the function the
  // second person would get the default 3.
  const double burst = layer.Number("burst", 3);
  return Gather(layer, seconds, dice, [&] {
    const Person person = Someone(dice);
    const SungNote shout{.time = JoinTime(burst, seconds, dice),
                         .length = dice.Between(0.5, 1.9),
                         .pitch = person.pitch + dice.Between(10, 19),
                         .syllable = OneOf(kShouts, dice),
                         .force = 1,
                         .glideTime = dice.Between(0.06, 0.14),
                         .scoop = dice.Between(4, 9),
                         .fall = dice.Between(2, 8)};
    return Sing({&shout, 1}, person.throat, dice, shout.time + shout.length + 0.3);
  });
}

Stereo Boos(Layer& layer, double seconds, Dice& dice) {
  static constexpr std::string_view kJeers[] = {"bu", "bu", "bou", "bu", "o"};
  return Gather(layer, seconds, dice, [&] {
    const Person person = Someone(dice);
    // Boos last longer than cheers, so they start sooner: for 10 seconds the last begins by 0.7 *
    // 7 + 0.21 = 5.11.
    const SungNote jeer{.time = JoinTime(2.5, seconds * 0.7, dice),
                        .length = dice.Between(1.0, 2.0),
                        .pitch = person.pitch + dice.Between(1, 6),
                        .syllable = OneOf(kJeers, dice),
                        .force = 1,
                        .glideTime = 0.12,
                        .scoop = 3,
                        .fall = dice.Between(1, 4)};
    return Sing({&jeer, 1}, person.throat, dice, jeer.time + jeer.length + 0.3);
  });
}

Stereo Chatter(Layer& layer, double seconds, Dice& dice) {
  static constexpr std::string_view kSyllables[] = {"da", "be", "no", "mi", "le", "wa", "ha", "yo",
                                                    "de", "na", "bu", "ai", "lo", "ne", "di", "mo"};
  return Gather(layer, seconds, dice, [&] {
    const Person person = Someone(dice);
    std::vector<SungNote> speech;
    // Time moves on in two places, by each syllable below and by the pause here. The end is tested
    // only between sentences, so one that has begun is spoken to its last syllable.
    for (double time = dice.Between(0.1, 2); time < seconds; time += dice.Between(0.3, 2)) {
      // A sentence starts high and sinks.
      double pitch = person.pitch + dice.Between(3, 7);
      // 3 to 10 syllables, each half a step lower before its own scatter; the tenth lies 4.5 below
      // the first.
      for (int left = 3 + dice.Below(8); left > 0; --left, pitch -= 0.5) {
        speech.push_back({.time = time,
                          .length = dice.Between(0.1, 0.26),
                          .pitch = pitch + dice.Spread(3),
                          .syllable = OneOf(kSyllables, dice),
                          .force = static_cast<float>(dice.Between(0.4, 0.9)),
                          .glideTime = 0.06,
                          .fall = dice.Spread(3)});
        // The length was drawn inside the list above, so it is read back to start the next
        // syllable just where this one ends.
        time += speech.back().length;
      }
    }
    return Sing(speech, person.throat, dice, seconds + kTail);
  });
}

Stereo Claps(Layer& layer, double seconds, Dice& dice) {
  return Gather(layer, seconds, dice, [&] {
    // The tone of the hands and the pace belong to the person; single claps stray from them by no
    // more than a tenth.
    const double hands = dice.Between(800, 2300), period = dice.Between(0.19, 0.32);
    const double stop = seconds * dice.Between(0.5, 1);
    Mono claps(Frames(seconds + 0.1));
    for (double time = dice.Between(0.1, 0.7); time < stop; time += period * dice.Between(0.93, 1.07)) {
      // Claps weaken over the last 0.6 seconds before the stop: with the stop at 5, a clap at 4.8
      // has the factor 0.6.
      const float force = static_cast<float>(dice.Between(0.6, 1) * std::min(1.0, 0.4 + stop - time));
      const double hertz = hands * dice.Between(0.9, 1.1);
      Add(claps, Burst(hertz, 2.2, 0.045, dice), force, time);
    }
    return claps;
  });
}

Stereo Whistles(Layer& layer, double seconds, Dice& dice) {
  return Gather(layer, seconds, dice, [&] {
    const double top = dice.Between(2100, 3100), length = dice.Between(0.5, 1.0), dip = dice.Between(0, 0.3);
    Mono whistle(Frames(length)), placed(Frames(seconds + 1));
    double phase = 0, waver = 0;
    for (std::size_t i = 0; i < whistle.size(); ++i) {
      const double p = static_cast<double>(i) / whistle.size();
      // The pitch starts at 0.65 of "top", climbs quickly, may dip at 45% of the way and drops to
      // 0.75 at the end. With a top of 2600 that is 1690 Hz at first and 1950 at last.
      const double bend = 1 - 0.35 * std::exp(-p / 0.07) - dip * std::exp(-std::pow((p - 0.45) / 0.07, 2)) -
                          0.25 * std::pow(p, 8);
      // Noise smoothed by moving a 500th of the way at each sample, which leaves a slow, slight
      // drift in pitch.
      waver += 0.002 * (dice.Between(-0.5, 0.5) - waver);
      // The phase is summed up step by step, because the sine of time * frequency would jump
      // whenever the frequency changes.
      phase += 2 * std::numbers::pi * top * (bend + waver) / kRate;
      whistle[i] = static_cast<float>(std::sin(phase) * std::min({1.0, p / 0.08, (1 - p) / 0.15}));
    }
    // It starts by 0.8 * seconds and lasts up to a second, so it fits into the buffer of seconds +
    // 1.
    Add(placed, whistle, 1, dice.Between(0.2, 0.8 * seconds));
    return placed;
  });
}

}  // namespace zarvo::sounds
