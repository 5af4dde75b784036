#pragma once

#include <string_view>

#include "platform/assets/Asset.h"
#include "platform/audio/Samples.h"

namespace zarvo {

// A sound: Ogg Vorbis at the mixer's rate, mono or stereo. It stays compressed, and is decoded a
// little ahead of where it plays.
class AudioClip {
 public:
  static constexpr std::string_view kExtension = ".ogg";
  static std::shared_ptr<AudioClip> Load(AssetFile file);

  explicit AudioClip(AssetFile file);

  // The file's name without folder and extension.
  const std::string& Name() const { return name_; }
  // In seconds.
  float Length() const { return static_cast<float>(ToSeconds(sampleCount_)); }
  Samples SampleCount() const { return sampleCount_; }
  const AssetFile& File() const { return file_; }

 private:
  AssetFile file_;
  std::string name_;
  Samples sampleCount_ = 0;
};

}  // namespace zarvo
