#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/VorbisReader.h"
#include "support/EngineTest.h"
#include "support/Sounds.h"

namespace zarvo {

class SoundTest : public EngineTest {
 protected:
  static Asset<AudioClip> ClipOf(std::string bytes) {
    return AudioClip::Load({"Test.ogg", std::move(bytes)});
  }

  static std::vector<StereoSample> Decode(const AudioClip& clip) {
    std::vector<StereoSample> samples(clip.SampleCount());
    VorbisReader(clip.File()).Read(0, samples);
    return samples;
  }

  static AudioSource& SourceOf(Asset<AudioClip> clip, float volume = 1) {
    AudioSource& source = SceneObject::Create("Source").AddComponent<AudioSource>();
    source.SetClip(std::move(clip));
    source.SetVolume(volume);
    return source;
  }

  void Record() {
    Global<Mixer>().Record([this](std::span<const StereoSample> more) {
      output.insert(output.end(), more.begin(), more.end());
    });
  }

  // Whether the output from `at` on is that many samples of `sound` from `position` on.
  bool OutputIs(Samples at, const std::vector<StereoSample>& sound, Samples position, Samples count) const {
    if (position < 0 || position + count > std::ssize(sound) || at + count > std::ssize(output)) return false;
    return std::equal(&sound[position], &sound[position] + count, &output[at],
                      [](StereoSample a, StereoSample b) { return std::abs(a.left - b.left) < 1e-4f; });
  }

  // Of the output's last twentieth of a second.
  float RecentPeak() const {
    float peak = 0;
    for (const StereoSample& sample : std::span(output).last(kSampleRate / 20))
      peak = std::max(peak, std::abs(sample.left));
    return peak;
  }

  std::vector<StereoSample> output;
};

}  // namespace zarvo
