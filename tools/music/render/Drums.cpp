/*
 * Renders a drum take one microphone at a time: the events of its drums become sampled hits, which
 * are filtered, scaled and added to a common sound. Kicks also get a synthesized thump, made once
 * for the take and added directly, past the microphone's filters and level. Room, compression and
 * saturation then work on the whole kit.
 */
#include <numbers>

#include "music/audio/Effects.h"
#include "music/audio/Filter.h"
#include "music/render/Playing.h"

namespace zarvo::music {
namespace {

struct Kit {
  std::string_view name;
  int program;
  double thump;  // Hz at which the kick settles
  Room room;
};

constexpr Kit kKits[] = {
    {"room", 8, 54, {0.7, 0.45, -13}},
    {"tight", 0, 58, {0.4, 0.3, -17}},
    {"arena", 16, 49, {1.5, 0.9, -11}},
};

// The kit is recorded on separate microphones, each set to its own peak, whatever the samples' levels.
struct Microphone {
  std::vector<Drum> drums;
  double peak;  // dB
  std::vector<Filter> filters;
};

// A drum must be listed here to be heard, since PlayDrums picks events by these lists.
std::vector<Microphone> Microphones() {
  using F = Filter;
  return {
      {{Drum::Kick}, -3, {F::HighPass(38), F::Bell(380, -6), F::Bell(3400, 7)}},
      {{Drum::Snare}, 0, {F::HighPass(110), F::HighShelf(4000, 3)}},
      {{Drum::HighTom, Drum::MidTom, Drum::FloorTom},
       -2,
       {F::HighPass(60), F::Bell(450, -4), F::Bell(4000, 5)}},
      {{Drum::Hat, Drum::OpenHat}, -13, {F::HighPass(450)}},
      {{Drum::Ride, Drum::Bell}, -14, {F::HighPass(400)}},
      {{Drum::Crash}, -11, {F::HighPass(350)}},
      {{Drum::Clap, Drum::Rim, Drum::Sticks, Drum::Cowbell}, -7, {F::HighPass(200)}},
      {{Drum::Tambourine}, -14, {F::HighPass(800)}},
  };
}

// The falling tone that gives a kick drum its weight, and the click of the beater that lets it through
// the cymbals.
Mono Thump(double hertz, Dice& dice) {
  Filter beater = Filter::BandPass(4500, 0.6);
  Mono thump(Frames(0.25));
  double phase = 0;
  for (std::size_t i = 0; i < thump.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The pitch starts at 2.8 times the settled one and falls quickly: for 54 Hz it is about 151
    // Hz at first and 90 Hz after 18 ms. Summing the phase keeps the wave unbroken meanwhile.
    phase += 2 * std::numbers::pi * hertz * (1 + 1.8 * std::exp(-t / 0.018)) / kRate;
    // The last factor reaches zero with the buffer's end; the decay alone would stop at about 4 %
    // and click.
    thump[i] = static_cast<float>(std::sin(phase) * std::exp(-t / 0.075) * (1 - t / 0.25));
    thump[i] += beater(static_cast<float>(dice.Between(-3, 3) * std::exp(-t / 0.005)));
  }
  return thump;
}

}  // namespace

Stereo PlayDrums(const Take& take, Dice& dice) {
  const Kit& kit = SoundOf(take, kKits);
  const Mono thump = Thump(kit.thump, dice);
  Stereo out(Frames(take.seconds));
  for (const Microphone& microphone : Microphones()) {
    std::vector<SampledNote> hits;
    for (const Event& event : take.events) {
      if (std::ranges::count(microphone.drums, event.AsDrum()) == 0) continue;
      SampledNote hit{
          .patch = {kit.program, kDrumBank}, .key = event.pitches[0], .force = ForceOf(event, dice)};
      hit.time = event.time + dice.Spread(0.004);
      constexpr int kOtherCrash = 57;
      // Crashes have a microphone to themselves, so the hits so far count crashes, and every
      // second one takes the other key.
      if (event.AsDrum() == Drum::Crash && hits.size() % 2 == 1) hit.key = kOtherCrash;
      if (event.AsDrum() == Drum::Kick) {
        AddPanned(out, thump, 0, 0.55f * hit.force * hit.force, hit.time);
      }
      hits.push_back(hit);
    }
    if (hits.empty()) continue;
    Stereo heard = PlaySampled(hits, take.seconds);
    Equalize(heard, microphone.filters);
    const float hardest = std::ranges::max(hits, {}, &SampledNote::force).force;
    // The peak follows the hardest hit, so a soft take stays soft: at 0 dB and a force of 0.8 it
    // is 0.64.
    Add(out, heard, Gain(microphone.peak) * hardest * hardest / Peak(heard));
  }
  Reverberate(out, kit.room);
  Compress(out, {.threshold = -14, .ratio = 3, .attack = 0.008, .release = 0.09});
  Saturate(out, 0.6f);
  return out;
}

}  // namespace zarvo::music
