/*
 * Mixes, pans, cuts, fades and measures sample buffers. The stereo functions mostly work through
 * the mono ones, and Level joins Loudness, measured by libebur128, to Scale. Times become frame
 * counts that are clamped to the buffer, so a range past the end gives a shorter result or none.
 * Stereo::size() reads the left side only, so both sides must be equally long.
 */
#include "music/audio/Sound.h"

#include <algorithm>
#include <memory>
#include <numbers>

#include <ebur128.h>

namespace zarvo::music {

void Scale(Mono& sound, float gain) {
  for (float& sample : sound) sample *= gain;
}

void Scale(Stereo& sound, float gain) {
  Scale(sound.left, gain);
  Scale(sound.right, gain);
}

void Add(Mono& to, const Mono& from, float gain, double at) {
  // Clamping the start first keeps the subtraction below from wrapping. A negative `at` counts as
  // 0, so the sound is then moved to the start, not cut.
  const std::size_t start = std::min(Frames(at), to.size());
  const std::size_t count = std::min(from.size(), to.size() - start);
  for (std::size_t i = 0; i < count; ++i) to[start + i] += gain * from[i];
}

void Add(Stereo& to, const Stereo& from, float gain, double at) {
  Add(to.left, from.left, gain, at);
  Add(to.right, from.right, gain, at);
}

void AddPanned(Stereo& to, const Mono& from, float pan, float gain, double at) {
  // Maps the pan to a quarter turn, so the squares of both gains sum to 1 and the power stays the
  // same across the stage. The centre gives about 0.707 on each side.
  const float angle = (pan + 1) * std::numbers::pi_v<float> / 4;
  Add(to.left, from, gain * std::cos(angle), at);
  Add(to.right, from, gain * std::sin(angle), at);
}

// Each side gets about 0.707 of the sound, so Downmix of the result returns it at that level and
// not at the original one.
Stereo Centred(const Mono& sound) {
  Stereo stereo(sound.size());
  AddPanned(stereo, sound, 0);
  return stereo;
}

Mono Downmix(const Stereo& sound) {
  Mono mono(sound.size());
  for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = (sound.left[i] + sound.right[i]) / 2;
  return mono;
}

Stereo Slice(const Stereo& sound, double from, double length) {
  const std::size_t start = std::min(Frames(from), sound.size());
  Stereo slice(std::min(Frames(length), sound.size() - start));
  std::copy_n(sound.left.begin() + start, slice.size(), slice.left.begin());
  std::copy_n(sound.right.begin() + start, slice.size(), slice.right.begin());
  return slice;
}

void Fade(Stereo& sound, double fadeIn, double fadeOut) {
  const std::size_t rise = std::min(Frames(fadeIn), sound.size());
  const std::size_t fall = std::min(Frames(fadeOut), sound.size());
  for (Mono* side : {&sound.left, &sound.right}) {
    // A fade of zero frames skips its loop, so nothing is divided by zero.
    for (std::size_t i = 0; i < rise; ++i) (*side)[i] *= static_cast<float>(i) / rise;
    // Counts back from the last sample, which becomes 0. The curve is squared: halfway through the
    // fade the factor is 0.25. In a short sound both fades may overlap and multiply.
    for (std::size_t i = 0; i < fall; ++i) side->rbegin()[i] *= std::pow(static_cast<float>(i) / fall, 2.0f);
  }
}

float Peak(const Stereo& sound) {
  float peak = 0;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    peak = std::max({peak, std::abs(sound.left[i]), std::abs(sound.right[i])});
  }
  return peak;
}

double Loudness(const Stereo& sound) {
  const auto destroy = [](ebur128_state* state) { ebur128_destroy(&state); };
  const std::unique_ptr<ebur128_state, decltype(destroy)> meter(ebur128_init(2, kRate, EBUR128_MODE_I));
  // The meter works in blocks of 400 ms, so a shorter sound is measured with the silence after it.
  constexpr std::size_t kChunk = kRate / 2;
  // The meter wants left and right interleaved, one pair per frame.
  Mono frames(2 * kChunk);
  for (std::size_t start = 0; start < sound.size(); start += kChunk) {
    for (std::size_t i = 0; i < kChunk; ++i) {
      frames[2 * i] = start + i < sound.size() ? sound.left[start + i] : 0;
      frames[2 * i + 1] = start + i < sound.size() ? sound.right[start + i] : 0;
    }
    ebur128_add_frames_float(meter.get(), frames.data(), kChunk);
  }
  double loudness = 0;
  ebur128_loudness_global(meter.get(), &loudness);
  return loudness;
}

void Level(Stereo& sound, double lufs) {
  const double loudness = Loudness(sound);
  // A difference in LUFS is a gain in decibels: from -20 to -14 is +6 dB, about a factor of 2.
  // Silence measures minus infinity, and the infinite gain would turn its zeros into NaN.
  if (std::isfinite(loudness)) Scale(sound, Gain(lufs - loudness));
}

}  // namespace zarvo::music
