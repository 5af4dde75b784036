#include "music/audio/Effects.h"
#include "music/audio/Filter.h"
#include "music/render/Playing.h"

namespace zarvo::music {
namespace {

constexpr Patch kElectric{27}, kPalmMuted{28}, kSteelStrings{25};

// A clean guitar is played into an amplifier, so that the strings of a chord distort one another.
struct Rig {
  std::string_view name;
  Patch strings;
  float drive;       // 0 leaves the amplifier out
  double tightness;  // Hz under which the amplifier is not driven
  double middle;     // dB
  double top;        // Hz at which the loudspeaker gives up
  double ring;
};

constexpr Rig kRigs[] = {
    {"crunch", kElectric, 6, 130, -2, 5400, 0},     {"drive", kElectric, 16, 150, -3, 5200, 0},
    {"metal", kElectric, 40, 210, -7, 5600, 0},     {"fuzz", kElectric, 30, 60, -1, 4200, 0},
    {"twang", kElectric, 2.5f, 140, -2, 6000, 0},   {"clean", kElectric, 0.8f, 160, -3, 7500, 0},
    {"chime", kElectric, 1.2f, 140, -4, 7500, 0.4}, {"acoustic", kSteelStrings, 0, 90, -3, 0, 0.35},
};

// Distortion flattens the strokes into one wall of sound. This brings back the pick's touch: the dip as
// it meets the strings, the bite as it leaves them, and the quick death of a damped note.
void Articulate(Mono& sound, std::span<const Event> events) {
  constexpr double kTouch = 0.03, kBite = 0.008;
  float gain = 1, bite = 0;
  std::size_t i = 0;
  const auto runUntil = [&](double time, float goal) {
    for (const std::size_t end = std::min(Frames(time), sound.size()); i < end; ++i) {
      bite *= 0.9997f;
      gain += (goal * (1 + bite) - gain) * 0.008f;
      sound[i] *= gain;
    }
  };
  float sustain = 1;
  for (const Event& event : events) {
    if (event.slide) continue;
    runUntil(event.time - kTouch, sustain);
    runUntil(event.time - kBite, 0.3f * sustain);
    sustain = event.stroke == Stroke::Open ? 1 : event.stroke == Stroke::Muted ? 0.7f : 0.4f;
    bite = event.force * (event.stroke == Stroke::Open ? 0.5f : 1);
  }
  runUntil(static_cast<double>(sound.size()) / kRate, sustain);
}

Mono Amplified(const Take& take, const Rig& rig, Hands hands, float moreDrive, double presence, Dice& dice) {
  hands.open = rig.strings;
  hands.muted = kPalmMuted;
  hands.ring = rig.ring;
  Mono sound = Downmix(PlaySampled(Finger(take.events, hands, dice), take.seconds));
  if (rig.drive == 0) {
    Equalize(sound,
             {Filter::HighPass(rig.tightness), Filter::Bell(400, rig.middle), Filter::HighShelf(5000, 4)});
  } else {
    Equalize(sound,
             {Filter::HighPass(rig.tightness, 0.55), Filter::Bell(900, 5, 0.6), Filter::LowPass(6000)});
    Normalize(sound, 0.4f);
    const float stage = std::sqrt(rig.drive * moreDrive);
    Overdrive(sound, stage);
    Equalize(sound, {Filter::HighPass(70), Filter::LowPass(7000)});
    Overdrive(sound, -stage);
    Equalize(sound, {Filter::HighPass(85), Filter::Bell(140, 7, 0.8), Filter::Bell(560, rig.middle, 0.7),
                     Filter::Bell(presence, 2.5, 1.1), Filter::LowPass(rig.top, 1.0),
                     Filter::LowPass(rig.top * 1.2)});
    if (rig.ring == 0) Articulate(sound, take.events);
  }
  Normalize(sound, 0.2f);
  return sound;
}

}  // namespace

Stereo PlayGuitar(const Take& take, Dice& dice) {
  const Rig& rig = SoundOf(take, kRigs);
  Stereo out(Frames(take.seconds));
  if (take.part == Part::Lead) {
    const float moreDrive = rig.drive > 5 ? 3 : 1.5f;
    AddPanned(out, Amplified(take, rig, {.strum = 0.002, .vibrato = 0.3f}, moreDrive, 1800, dice), 0.12f);
    return out;
  }
  // Rhythm is played twice, once for each side.
  const Hands first{.looseness = 0.008, .strum = 0.0035, .detune = -0.01f};
  const Hands second{.looseness = 0.012, .strum = 0.0045, .shift = 2, .detune = 0.05f};
  AddPanned(out, Amplified(take, rig, first, 1, 2300, dice), -0.85f);
  AddPanned(out, Amplified(take, rig, second, 0.8f, 3000, dice), 0.85f);
  return out;
}

}  // namespace zarvo::music
