/*
 * Plays a bass take as sampled notes, mixes the plain sound with an overdriven copy of its middle,
 * and compresses the sum into a centred stereo sound.
 */
#include "music/audio/Effects.h"
#include "music/audio/Filter.h"
#include "music/render/Playing.h"

namespace zarvo::music {
namespace {

struct BassSound {
  std::string_view name;
  Patch patch;
  float growl;
};

// A take without a sound name gets the first row. The rows "pick" and "fuzz" share a patch and
// differ only in growl.
constexpr BassSound kBasses[] = {
    {"pick", {34}, 0.35f},     {"finger", {33}, 0.25f}, {"slap", {36}, 0.2f},
    {"fretless", {35}, 0.15f}, {"fuzz", {34}, 0.7f},
};

}  // namespace

Stereo PlayBass(const Take& take, Dice& dice) {
  const BassSound& bass = SoundOf(take, kBasses);
  const Hands hands{.open = bass.patch, .muted = bass.patch, .looseness = 0.006};
  Mono direct = Downmix(PlaySampled(Finger(take.events, hands, dice), take.seconds));
  Equalize(direct, {Filter::HighPass(36), Filter::Bell(75, 5, 0.8), Filter::Bell(260, -2)});
  Normalize(direct, 0.2f);

  // The overdriven middle is all of the bass that a small loudspeaker plays.
  Mono growl = direct;
  Overdrive(growl, 14);
  Equalize(growl, {Filter::HighPass(240), Filter::Bell(900, 4), Filter::LowPass(2800)});
  // Both layers have the same level here, so the growl figure alone sets their balance.
  Normalize(growl, 0.2f);
  Add(direct, growl, bass.growl);

  Stereo out = Centred(direct);
  Compress(out, {.threshold = -20, .ratio = 3.5, .attack = 0.012, .release = 0.12});
  return out;
}

}  // namespace zarvo::music
