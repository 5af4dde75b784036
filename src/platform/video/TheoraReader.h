#pragma once

#include <cstdint>
#include <memory>

namespace zarvo {

class VideoClip;

// Decodes the pictures of a clip, which must outlive it.
class TheoraReader {
 public:
  // Throws ContentError when the clip has no usable picture.
  explicit TheoraReader(const VideoClip& clip);
  ~TheoraReader();

  int Width() const;
  int Height() const;
  double FramesPerSecond() const;
  int FrameCount() const;

  // Decodes on to that frame, past any that a key frame makes needless, and writes it as RGBA with
  // the bottom row first. Frames must ascend. Throws ContentError for a damaged one.
  void Read(int frame, std::uint8_t* rgba);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace zarvo
