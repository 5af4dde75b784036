#pragma once

#include <numbers>

#include "music/audio/Vorbis.h"
#include "platform/engine/Random.h"

// Small sounds as the bytes of Ogg files.
namespace zarvo {

inline music::Stereo ToneSamples(double seconds, double hertz = 220, float peak = 0.5f) {
  music::Mono sound(music::Frames(seconds));
  for (std::size_t i = 0; i < sound.size(); ++i) {
    sound[i] = peak * static_cast<float>(
                          std::sin(2 * std::numbers::pi * hertz * static_cast<double>(i) / music::kRate));
  }
  music::Stereo stereo;
  stereo.left = stereo.right = sound;
  return stereo;
}

inline std::string ToneFile(double seconds, double hertz = 220, float peak = 0.5f) {
  return music::EncodeVorbis(ToneSamples(seconds, hertz, peak));
}

// No stretch of it is like another, so a few samples tell where in it they are from.
inline std::string NoiseFile(double seconds) {
  music::Stereo sound(music::Frames(seconds));
  Random random;
  for (float& sample : sound.left) sample = random.Range(-0.3f, 0.3f);
  sound.right = sound.left;
  return music::EncodeVorbis(sound);
}

}  // namespace zarvo
