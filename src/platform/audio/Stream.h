#pragma once

#include <array>
#include <atomic>
#include <mutex>
#include <optional>
#include <span>

#include "platform/audio/AudioClip.h"
#include "platform/audio/VorbisReader.h"

namespace zarvo {

// The decoded sound around the place where one voice plays, in numbered blocks. Positions count on
// through the passes of a loop. The audio callback takes blocks without ever waiting: a block is
// claimed by swapping its label, and whoever finds it claimed goes without.
class Stream {
 public:
  static constexpr Samples kBlockLength = 2048;
  static constexpr int kBlocksAhead = 18;

  // Main thread. From now on the stream holds that take; with a null clip it lets go of the last.
  void Assign(std::uint32_t take, Asset<AudioClip> clip, bool loop, Samples from);
  // Any thread but the callback's. Decodes the nearest missing block among the next `blocks`; false
  // when none is missing.
  bool DecodeOne(int blocks = kBlocksAhead);

  // Callback: where that take will be read next.
  void Want(std::uint32_t take, Samples position);
  // Callback: copies from one block, so `out` must not reach into the next. False when it is not there.
  bool Copy(std::uint32_t take, Samples position, std::span<StereoSample> out);

 private:
  // The blocks beyond kBlocksAhead keep what was just played, which a pause steps back into.
  static constexpr int kBlockCount = kBlocksAhead + 6;

  // A take and a block number in one atomic word.
  using Label = std::uint64_t;
  static constexpr Label kClaimed = ~Label{0};
  static Label LabelOf(std::uint32_t take, Samples position);

  struct Block {
    std::atomic<Label> label = 0;
    std::array<StereoSample, kBlockLength> samples;
  };

  Block& BlockAt(Samples position) { return blocks_[position / kBlockLength % kBlockCount]; }
  void Decode(Samples position, std::span<StereoSample> out);

  std::array<Block, kBlockCount> blocks_;
  std::atomic<Label> wanted_ = 0;

  std::mutex mutex_;  // guards the rest, which the callback never touches
  std::uint32_t take_ = 0;
  Asset<AudioClip> clip_;
  std::optional<VorbisReader> reader_;
  bool loop_ = false;
  Samples from_ = 0;
};

}  // namespace zarvo
