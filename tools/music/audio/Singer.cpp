/*
 * Renders a vocal line in blocks of 128 samples, from summed harmonics with filtered noise on top.
 * For each block, Sing finds the current note, takes a goal mouth from the letter being sung and
 * eases its running values towards their goals. SpectrumOf turns those values into one complex
 * amplitude per harmonic, and AddHarmonics plays the block while moving from the previous spectrum
 * to the new one. The phase and the last spectrum carry over, so neighbouring blocks join without
 * a step.
 */
#include "music/audio/Singer.h"

#include <algorithm>
#include <array>
#include <complex>
#include <numbers>

#include "music/audio/Filter.h"

namespace zarvo::music {
namespace {

constexpr double kTau = 2 * std::numbers::pi;
constexpr std::size_t kBlock = 128;
constexpr double kBlockTime = static_cast<double>(kBlock) / kRate;
constexpr int kMaxHarmonics = 48;
constexpr double kTopHertz = 8000;
constexpr double kConsonantLead = 0.045;  // a consonant comes before the beat, so that its vowel is on it

struct Mouth {
  char letter;
  std::array<double, 4> formants;  // Hz
  double bright;                   // strength of the upper formants
  double tone;                     // strength of the voiced sound
};

constexpr Mouth kMouths[] = {
    {'a', {740, 1220, 2600, 3300}, 1.0, 1.0},   {'e', {540, 1800, 2550, 3350}, 0.8, 0.95},
    {'i', {340, 2150, 2850, 3450}, 0.55, 0.85}, {'o', {500, 860, 2600, 3200}, 0.6, 0.95},
    {'u', {350, 740, 2450, 3150}, 0.28, 0.85},  {'b', {220, 850, 2300, 3200}, 0.05, 0.08},
    {'d', {220, 1700, 2650, 3350}, 0.1, 0.08},  {'h', {700, 1300, 2600, 3300}, 0.6, 0.05},
    {'l', {340, 1150, 2750, 3300}, 0.2, 0.5},   {'m', {250, 1000, 2300, 3200}, 0.04, 0.4},
    {'n', {260, 1550, 2600, 3300}, 0.06, 0.4},  {'w', {300, 620, 2300, 3150}, 0.08, 0.45},
    {'y', {280, 2200, 2950, 3500}, 0.25, 0.5},
};

const Mouth& MouthFor(char letter) {
  const auto found = std::ranges::find(kMouths, letter, &Mouth::letter);
  return found == std::end(kMouths) ? kMouths[0] : *found;
}

// True as well when the syllable holds no vowel. An empty syllable is not allowed, because
// LetterAt reads its first character.
bool HasConsonant(const SungNote& note) { return note.syllable.find_first_of("aeiou") != 0; }
double StartOf(const SungNote& note) { return note.time - (HasConsonant(note) ? kConsonantLead : 0.005); }

char LetterAt(const SungNote& note, double age) {
  // The age is negative before the beat. The mouth leaves the consonant 8 ms early because it is
  // eased and needs time to reach the vowel.
  if (age < -0.008) return note.syllable.front();
  // The closing letter takes the last 0.3 s or the last 40% of the note, whichever is shorter:
  // from 0.7 s in a note of 1 s, and from 0.3 s in one of 0.5 s. With a single vowel both choices
  // give the same letter.
  const bool isClosing = age > std::max(0.6 * note.length, note.length - 0.3);
  return isClosing ? note.syllable.back() : note.syllable[HasConsonant(note) ? 1 : 0];
}

// Moves the value one block along an exponential approach with `seconds` as its time constant. A
// block lasts about 2.9 ms, so a constant of 0.011 closes some 23% of the gap each time, and the
// value does not overshoot.
void Ease(double& value, double goal, double seconds) {
  value += (goal - value) * (1 - std::exp(-kBlockTime / seconds));
}

using Spectrum = std::array<std::complex<float>, kMaxHarmonics>;

// Amplitude and phase of each harmonic, with a total power of `level` squared.
Spectrum SpectrumOf(const Mouth& mouth, double size, double fundamental, double level) {
  constexpr std::array<double, 4> kWidths = {130, 150, 220, 320};
  // The signs alternate because two neighbouring resonances are about half a turn apart in phase
  // between their centres. With equal signs they would cancel there and leave a hole in the
  // spectrum.
  const std::array<double, 4> strengths = {1, -0.8 * std::sqrt(mouth.bright), 0.5 * mouth.bright,
                                           -0.36 * mouth.bright};
  Spectrum spectrum{};
  // Keeps the division below defined when no harmonic lies under the limit.
  double power = 1e-12;
  for (int n = 0; n < kMaxHarmonics && (n + 1) * fundamental < kTopHertz; ++n) {
    const double f = (n + 1) * fundamental;
    std::complex<double> sum;
    for (int k = 0; k < 4; ++k) {
      // A singer opens the first formant when the note would pass over it.
      const double centre = std::max(mouth.formants[k] * size, 1.1 * fundamental);
      // Multiplying by the conjugate and dividing by the norm is a division by the pole. At f =
      // centre the pole and the drive are equal, so each formant peaks at exactly its strength.
      // The first formant has a drive that grows towards low f, which keeps the lowest harmonics
      // strong.
      const std::complex<double> pole(centre * centre - f * f, f * kWidths[k]);
      const std::complex<double> drive(0, kWidths[k] * (k == 0 ? centre * centre / f : f));
      sum += strengths[k] * drive * std::conj(pole) / std::norm(pole);
    }
    // Fades harmonics out from 6000 to 8000 Hz, with a factor of 0.5 at 7000, so that one crossing
    // the limit as the pitch moves does not pop in or out.
    sum *= std::min(1.0, (kTopHertz - f) / 2000);
    spectrum[n] = sum;
    power += std::norm(sum);
  }
  for (std::complex<float>& harmonic : spectrum) harmonic *= static_cast<float>(level / std::sqrt(power));
  return spectrum;
}

// One block that moves from one spectrum to the next.
void AddHarmonics(const Spectrum& from, const Spectrum& to, double phase, double step, float* out) {
  // c1 and s1 hold the fundamental's cosine and sine, c and s those of the harmonic in hand. Each
  // pass turns c and s up by one harmonic with the angle addition formulas, so cos and sin are
  // computed only for the first.
  std::array<float, kBlock> c1, s1, c, s, ramp, sum{};
  for (std::size_t i = 0; i < kBlock; ++i) {
    c[i] = c1[i] = std::cos(static_cast<float>(phase + step * i));
    s[i] = s1[i] = std::sin(static_cast<float>(phase + step * i));
    ramp[i] = static_cast<float>(i) / kBlock;
  }
  // SpectrumOf fills harmonics from the lowest up, so the first that is zero on both sides ends
  // the work. One that is present on a single side fades in or out over the block.
  for (int n = 0; n < kMaxHarmonics && (from[n] != 0.0f || to[n] != 0.0f); ++n) {
    const std::complex<float> a = from[n], change = to[n] - from[n];
    for (std::size_t i = 0; i < kBlock; ++i) {
      sum[i] += (a.real() + change.real() * ramp[i]) * c[i] - (a.imag() + change.imag() * ramp[i]) * s[i];
      const float turned = c[i] * c1[i] - s[i] * s1[i];
      s[i] = s[i] * c1[i] + c[i] * s1[i];
      c[i] = turned;
    }
  }
  // Replaces what was in the block, so the breath has to be added afterwards.
  std::ranges::copy(sum, out);
}

}  // namespace

Mono Sing(std::span<const SungNote> notes, const Throat& throat, Dice& dice, double seconds) {
  Mono out(Frames(seconds));
  if (notes.empty()) return out;
  Mouth mouth = kMouths[0];
  Spectrum spectrum{};
  Filter lowBreath = Filter::BandPass(1400 * throat.size, 1.5), highBreath = Filter::BandPass(4200, 0.8);
  double pitch = 0, level = 0, air = 0, phase = 0, drift = 0, shimmer = 0, wobble = dice.Between(0, kTau);
  const double wobbleRate = dice.Between(5.2, 6.0);
  std::size_t index = 0;

  // Samples after the last whole block stay silent.
  for (std::size_t frame = 0; frame + kBlock <= out.size(); frame += kBlock) {
    const double now = static_cast<double>(frame) / kRate;
    while (index + 1 < notes.size() && now >= StartOf(notes[index + 1])) ++index;
    // The next note takes over as soon as its consonant starts, even if this one has not reached
    // its full length.
    const SungNote& note = notes[index];
    const double age = now - note.time;
    const double progress = std::clamp(age / note.length, 0.0, 1.0);
    const bool isSounding = now >= StartOf(note) && age < note.length;
    const Mouth& goal = MouthFor(LetterAt(note, age));
    // The voice has died away. During a rest the block stays silent and no dice are thrown; at a
    // new note the pitch starts below its goal, the mouth is already in place and the empty
    // spectrum makes the block fade in. A note that follows without a rest skips this and glides
    // from the old pitch.
    if (level < 1e-3 && air < 1e-4) {
      if (!isSounding) continue;
      pitch = note.pitch - note.scoop;
      mouth = goal;
      spectrum = {};
    }

    // Syllables on w or y keep the slow move, since the slide of the mouth is what makes these
    // sounds heard. Others change quickly until 60 ms after the beat.
    const double glide = age < 0.06 && note.syllable.find_first_of("wy") != 0 ? 0.014 : 0.04;
    for (int k = 0; k < 4; ++k) Ease(mouth.formants[k], goal.formants[k], glide);
    // A force of 0.8 gives a factor of 1, the mouth's own brightness.
    Ease(mouth.bright, goal.bright * (0.4 + 0.75 * note.force), glide);
    const double swell = 1 - 0.2 * progress + 0.15 * std::exp(-std::abs(age) / 0.08);
    Ease(level, isSounding ? note.force * goal.tone * swell : 0, isSounding ? 0.011 : 0.03);
    // The level has to be eased before this, as the breath is a share of it. An h is mostly air,
    // so it does not depend on the level.
    Ease(air, !isSounding ? 0 : goal.letter == 'h' ? 0.45 : throat.breath * level, 0.012);
    // The fall grows with the square of the progress: halfway through, a fall of 2 semitones has
    // lowered the goal by 0.5. After the end the pitch also sinks towards 0.7 lower while the
    // voice fades.
    Ease(pitch, note.pitch - note.fall * progress * progress - (isSounding ? 0 : 0.7), note.glideTime);
    Ease(drift, dice.Spread(1.2), 0.12);
    Ease(shimmer, dice.Spread(0.6), 0.015);
    // The angle is accumulated, so a change of rate through the drift bends the vibrato without a
    // jump. Its depth grows from 0.18 s to 0.53 s after the beat, and shorter notes than that
    // first limit have none.
    wobble += kTau * (wobbleRate + 3 * drift) * kBlockTime;
    const double vibrato = throat.vibrato * std::clamp((age - 0.18) / 0.35, 0.0, 1.0) * std::sin(wobble);

    const double fundamental = Hertz(pitch + vibrato + drift + dice.Spread(throat.rasp));
    const Spectrum next = SpectrumOf(mouth, throat.size, fundamental, 0.25 * level * (1 + shimmer));
    const double step = kTau * fundamental / kRate;
    AddHarmonics(spectrum, next, phase, step, &out[frame]);
    for (std::size_t i = frame; i < frame + kBlock; ++i) {
      const float noise = static_cast<float>(dice.Between(-air, air));
      out[i] += 0.6f * lowBreath(noise) + 0.4f * highBreath(noise);
    }
    // Advances by exactly what AddHarmonics played, so this must come after it. Dropping full
    // turns changes no harmonic, as each is a whole multiple of the phase, and it keeps the float
    // angles precise.
    phase = std::fmod(phase + step * kBlock, kTau);
    spectrum = next;
  }
  return out;
}

}  // namespace zarvo::music
