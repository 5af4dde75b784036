#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "music/audio/Sound.h"

namespace zarvo {

struct VideoFormat {
  // RgbaBottomUp is a Texture's own layout.
  enum class Pixels { RgbTopDown, RgbaBottomUp };

  int width = 640;
  int height = 360;
  int framesPerSecond = 30;
  int quality = 44;  // 0 to 63
  Pixels pixels = Pixels::RgbaBottomUp;
};

// Makes an Ogg file of Theora pictures and Vorbis sound. The same input gives the same bytes. Misuse
// throws std::invalid_argument.
class VideoEncoder {
 public:
  explicit VideoEncoder(VideoFormat format);
  ~VideoEncoder();

  void AddFrame(std::span<const std::uint8_t> pixels);
  // The file's bytes. The sound is cut, or filled with silence, to the length of the frames.
  std::string Finish(music::Stereo sound) &&;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace zarvo
