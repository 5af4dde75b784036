#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace zarvo::music {

inline constexpr int kRate = 44100;

using Mono = std::vector<float>;

struct Stereo {
  Mono left, right;

  explicit Stereo(std::size_t frames = 0) : left(frames), right(frames) {}
  std::size_t size() const { return left.size(); }
};

inline std::size_t Frames(double seconds) { return seconds > 0 ? std::llround(seconds * kRate) : 0; }
inline float Gain(double decibels) { return static_cast<float>(std::pow(10.0, decibels / 20)); }
inline double Hertz(double pitch) { return 440 * std::exp2((pitch - 69) / 12); }

void Scale(Mono& sound, float gain);
void Scale(Stereo& sound, float gain);

// These add `from` to `to`, starting `at` seconds into it. What falls past the end of `to` is lost.
void Add(Mono& to, const Mono& from, float gain = 1, double at = 0);
void Add(Stereo& to, const Stereo& from, float gain = 1, double at = 0);
// `pan` runs from -1, left, to 1, right.
void AddPanned(Stereo& to, const Mono& from, float pan, float gain = 1, double at = 0);

Stereo Centred(const Mono& sound);
Mono Downmix(const Stereo& sound);
Stereo Slice(const Stereo& sound, double from, double length);
void Fade(Stereo& sound, double fadeIn, double fadeOut);

float Peak(const Stereo& sound);

// Integrated loudness in LUFS; minus infinity for silence.
double Loudness(const Stereo& sound);

// Scales the sound to that loudness. Silence stays silent.
void Level(Stereo& sound, double lufs);

}  // namespace zarvo::music
