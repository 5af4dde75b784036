#pragma once

#include <memory>
#include <span>

#include "platform/assets/Asset.h"
#include "platform/audio/Samples.h"

namespace zarvo {

// Decodes the Vorbis stream of an Ogg file, which must outlive it.
class VorbisReader {
 public:
  // Throws ContentError unless it is mono or stereo sound at the mixer's rate.
  explicit VorbisReader(const AssetFile& file);
  ~VorbisReader();

  Samples Length() const;
  // Fills `out` from exactly that position on; with silence where there is nothing to decode.
  void Read(Samples position, std::span<StereoSample> out);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace zarvo
