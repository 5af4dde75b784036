/*
 * Plays keys, strings, winds and choir from one table of sampled sounds. A doubled sound is
 * performed twice and spread to the two sides; the others keep the stereo of their samples. Either
 * way the result is filtered, levelled and compressed.
 */
#include "music/audio/Effects.h"
#include "music/audio/Filter.h"
#include "music/render/Playing.h"

namespace zarvo::music {
namespace {

struct KeysSound {
  std::string_view name;
  Patch patch;
  double lowest;  // Hz
  double ring = 0;
  bool doubled = true;
};

constexpr KeysSound kKeys[] = {
    {"organ", {18}, 240},     {"piano", {1}, 80, 0.22, false},
    {"combo", {17}, 330},     {"electric", {4}, 140, 0.2},
    {"clavinet", {7}, 180},   {"brass", {61}, 180},
    {"trumpet", {56}, 200},   {"sax", {66}, 140},
    {"strings", {48}, 160},   {"fiddle", {110}, 220},
    {"accordion", {21}, 180}, {"harmonica", {22}, 220},
    {"synth", {90}, 180},     {"saw", {81}, 200},
    {"warm", {89}, 160},      {"bells", {9}, 400, 0.5},
    {"choir", {52}, 200},
};

}  // namespace

Stereo PlayKeys(const Take& take, Dice& dice) {
  Take named = take;
  // Keys without a name fall through to the first row, the organ; the choir and the remaining
  // parts need a default of their own.
  if (named.sound.empty() && take.part != Part::Keys)
    named.sound = take.part == Part::Choir ? "choir" : "strings";
  const KeysSound& keys = SoundOf(named, kKeys);
  Hands hands{.open = keys.patch,
              .muted = keys.patch,
              .strum = 0.001,
              .ring = keys.ring,
              .detune = keys.doubled ? -0.05f : 0};
  Stereo out = PlaySampled(Finger(take.events, hands, dice), take.seconds);
  if (keys.doubled) {
    // The second performance borrows the samples of the next key and draws new timing from the
    // dice, so the sides do not merge into one.
    hands.shift = 1;
    hands.detune = 0.02f;
    const Mono first = Downmix(out);
    out = Stereo(out.size());
    AddPanned(out, first, 0.6f);
    AddPanned(out, Downmix(PlaySampled(Finger(take.events, hands, dice), take.seconds)), -0.6f);
  }
  Equalize(out, {Filter::HighPass(keys.lowest), Filter::Bell(400, -2), Filter::HighShelf(3500, 2)});
  // The compressor's threshold is fixed, so each sound is brought to the same loudness first.
  Level(out, -20);
  Compress(out, {.threshold = -22, .ratio = 2.5, .attack = 0.01, .release = 0.15});
  return out;
}

}  // namespace zarvo::music
