#pragma once

#include <fstream>
#include <span>
#include <string>

#include "platform/audio/Samples.h"

namespace zarvo {

// A recording of the mixer as 16-bit stereo WAV. The file is whole after every Append.
class WavFile {
 public:
  // Both throw ContentError when the file cannot be written.
  explicit WavFile(std::string path);
  void Append(std::span<const StereoSample> samples);

 private:
  void WriteHeader();

  std::string path_;
  std::ofstream file_;
  std::uint32_t dataBytes_ = 0;
  std::string buffer_;
};

}  // namespace zarvo
