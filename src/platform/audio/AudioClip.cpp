#include "platform/audio/AudioClip.h"

#include <filesystem>

#include "platform/audio/OggPages.h"
#include "platform/audio/VorbisReader.h"

namespace zarvo {

std::shared_ptr<AudioClip> AudioClip::Load(AssetFile file) {
  return std::make_shared<AudioClip>(std::move(file));
}

AudioClip::AudioClip(AssetFile file)
    : file_(std::move(file)), name_(std::filesystem::path(file_.name).stem()) {
  // The decoder would skip a damaged page, which puts all that follows out of step.
  ForEachOggPage(file_, [](const OggPage&) {});
  sampleCount_ = VorbisReader(file_).Length();
}

}  // namespace zarvo
