#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"

namespace zarvo {

// A film: Ogg Theora in 4:2:0 with a Vorbis sound. It stays compressed.
class VideoClip {
 public:
  static constexpr std::string_view kExtension = ".ogv";
  static std::shared_ptr<VideoClip> Load(AssetFile file);

  explicit VideoClip(AssetFile file);

  const Asset<AudioClip>& Sound() const { return sound_; }
  const std::string& FileName() const { return sound_->File().name; }
  // The Theora stream: its headers, then one packet a frame.
  const std::vector<std::string>& Packets() const { return packets_; }

 private:
  Asset<AudioClip> sound_;
  std::vector<std::string> packets_;
};

}  // namespace zarvo
