/*
 * Layers that are not crowds are made here, in two ways. Tone, noise, patter and creak compute
 * their samples from a Sweep, which turns progress from 0 to 1 into a frequency and a level. Notes
 * and voice turn a list of keys into timed notes for the sampler or the singer. Burst makes a
 * single grain of fading noise, which patter and the crowd's claps scatter in time.
 */
#include <numbers>

#include "music/audio/Effects.h"
#include "music/audio/Filter.h"
#include "music/audio/Sampler.h"
#include "music/audio/Singer.h"
#include "sounds/Sources.h"

namespace zarvo::sounds {
namespace {

using namespace music;

// Seconds left after the last note for its sound to die away.
constexpr double kRingOut = 2;

// A frequency that moves from "from" to "to", and a level that rises for the share "swell" of the time and
// then dies away, the sooner the greater "decay" is.
class Sweep {
 public:
  // Takes its settings out of the layer, so a layer can have just one Sweep made from it.
  explicit Sweep(Layer& layer)
      : from_(layer.Number("from")),
        to_(layer.Number("to", from_)),
        swell_(layer.Number("swell", 0.01)),
        decay_(layer.Number("decay", 2.5)) {}

  // Moves by equal ratios, as the ear hears pitch: from 200 to 800 the middle is 400, not 500.
  // "from" must not be 0.
  double HertzAt(double progress) const { return from_ * std::pow(to_ / from_, progress); }
  // With swell 0.2 and decay 2, the level is 0.25 at progress 0.1, 1 at 0.2 and (0.4 / 0.8)^2 =
  // 0.25 at 0.6. A swell of 0 goes straight to the second branch and so never divides by 0.
  double LevelAt(double progress) const {
    return progress < swell_ ? std::pow(progress / swell_, 2)
                             : std::pow((1 - progress) / (1 - swell_), decay_);
  }

 private:
  // from_ must stay declared before to_, since members are set in this order and the default of
  // "to" is from_.
  double from_, to_, swell_, decay_;
};

}  // namespace

Mono Burst(double hertz, double q, double seconds, Dice& dice) {
  Mono burst(Frames(seconds));
  Filter band = Filter::BandPass(hertz, q);
  // The loss per sample in decibels, multiplied up in the loop: over 1000 samples it is 0.06 each
  // and 60 in all.
  const float loss = Gain(-60.0 / burst.size());
  float level = 1;
  for (float& sample : burst) sample = band(static_cast<float>(dice.Between(-1, 1)) * (level *= loss));
  return burst;
}

Stereo Notes(Layer& layer, double seconds, Dice&) {
  SampledNote note{
      .patch = {static_cast<int>(layer.Number("program")), static_cast<int>(layer.Number("bank", 0))},
      .time = 0.003,
      .length = seconds,
      .force = static_cast<float>(layer.Number("force", 0.85)),
      .glideTime = static_cast<float>(seconds)};
  note.detune = static_cast<float>(layer.Number("bend", 0));
  // The two cancel at the start, so a note begins on its key and bends away over its whole length.
  note.glideFrom = -note.detune;
  const double step = layer.Number("step", 0);
  std::vector<SampledNote> notes;
  // Step 0 makes a chord; step 0.1 starts three keys at 0.003, 0.103 and 0.203. Afterwards
  // note.time lies one step past the last start, so the length asked for below covers all of them.
  for (const double key : layer.Numbers("keys")) {
    note.key = static_cast<int>(key);
    notes.push_back(note);
    note.time += step;
  }
  Stereo played = PlaySampled(notes, note.time + seconds + kRingOut);
  const float drive = static_cast<float>(layer.Number("drive", 0));
  if (drive == 0) return played;

  Mono amplified = Downmix(played);
  // Distortion depends on the level going in, so this comes first to make "drive" act alike on
  // loud and soft patches. The filters come last, to tame the overtones that the overdrive adds.
  Normalize(amplified, 0.4f);
  Overdrive(amplified, drive);
  Equalize(amplified,
           {Filter::HighPass(60), Filter::Bell(2400, 3), Filter::LowPass(5000), Filter::LowPass(6000)});
  return Centred(amplified);
}

Stereo Tone(Layer& layer, double seconds, Dice&) {
  const Sweep sweep(layer);
  const double buzz = layer.Number("buzz", 0);
  Mono tone(Frames(seconds));
  double phase = 0;
  for (std::size_t i = 0; i < tone.size(); ++i) {
    const double progress = static_cast<double>(i) / tone.size();
    phase += 2 * std::numbers::pi * sweep.HertzAt(progress) / kRate;
    // The sine bends its own phase: a "buzz" of 0 leaves it pure, and more adds overtones without
    // moving the pitch.
    tone[i] = static_cast<float>(std::sin(phase + buzz * std::sin(phase)) * sweep.LevelAt(progress));
  }
  return Centred(tone);
}

Stereo Noise(Layer& layer, double seconds, Dice& dice) {
  const Sweep sweep(layer);
  const double q = layer.Number("q", 1);
  Stereo noise(Frames(seconds));
  for (Mono* side : {&noise.left, &noise.right}) {
    // Two equal filters in a row give the band steeper sides. Each ear has its own pair and its
    // own noise, which makes the sound wide.
    Filter first = Filter::BandPass(sweep.HertzAt(0), q), second = first;
    for (std::size_t i = 0; i < side->size(); ++i) {
      const double progress = static_cast<double>(i) / side->size();
      // The band follows the sweep in steps of 32 samples, to avoid working out a new filter for
      // each one.
      if (i % 32 == 0) {
        first.Retune(Filter::BandPass(sweep.HertzAt(progress), q));
        second.Retune(first);
      }
      (*side)[i] = second(first(static_cast<float>(dice.Between(-1, 1) * sweep.LevelAt(progress))));
    }
  }
  return noise;
}

Stereo Patter(Layer& layer, double seconds, Dice& dice) {
  const Sweep sweep(layer);
  const double q = layer.Number("q", 2), grain = layer.Number("grain", 0.02);
  // A grain can start right at `seconds`, hence the room for one more.
  Stereo out(Frames(seconds + grain));
  for (int count = static_cast<int>(layer.Number("rate") * seconds); count > 0; --count) {
    const double progress = dice.Between(0, 1);
    const double hertz = sweep.HertzAt(progress) * dice.Between(0.6, 1.5);
    // The cube makes most grains faint and a few loud: a draw of 0.65 gives 0.27, and 0.3 gives
    // 0.027.
    const double level = sweep.LevelAt(progress) * std::pow(dice.Between(0.3, 1), 3);
    const double pan = dice.Between(-0.8, 0.8);
    AddPanned(out, Burst(hertz, q, grain, dice), pan, level, progress * seconds);
  }
  return out;
}

// A hinge sticks and slips; each slip knocks on the wood.
Stereo Creak(Layer& layer, double seconds, Dice& dice) {
  const Sweep sweep(layer);
  Mono slips(Frames(seconds)), wood(slips.size());
  for (double time = 0; Frames(time) < slips.size();) {
    const double progress = time / seconds;
    slips[Frames(time)] = static_cast<float>(sweep.LevelAt(progress) * dice.Between(0.6, 1));
    // The frequency here is slips per second, so at 50 the next comes about 0.02 later. It must be
    // above 0, or time would not move on.
    time += dice.Between(0.93, 1.07) / (sweep.HertzAt(progress) * (1 + 0.2 * std::sin(17 * progress)));
  }
  for (const double hertz : {410, 780, 1270, 2150}) {
    // Each band rings from the bare slips and the results are added. One after another, bands this
    // narrow would leave almost nothing.
    Mono ring = slips;
    Equalize(ring, {Filter::BandPass(hertz, 14)});
    Add(wood, ring);
  }
  return Centred(wood);
}

Stereo Voice(Layer& layer, double seconds, Dice& dice) {
  std::vector<SungNote> notes;
  const std::vector<double> keys = layer.Numbers("keys");
  // The keys share the time equally: 1.5 seconds for three keys is 0.5 each, all on the same text.
  const double length = seconds / keys.size();
  SungNote note{
      .time = 0.05, .length = length, .syllable = layer.Text("say"), .fall = layer.Number("fall", 0)};
  for (const double key : keys) {
    note.pitch = key;
    notes.push_back(note);
    note.time += length;
  }
  const Throat throat{.size = 1.04, .breath = 0.25, .vibrato = 0, .rasp = layer.Number("rasp", 0.3)};
  return Centred(Sing(notes, throat, dice, seconds + 0.3));
}

}  // namespace zarvo::sounds
