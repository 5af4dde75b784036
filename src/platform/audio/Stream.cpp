/*
 * Decodes a clip into a ring of 24 labelled blocks from which the audio callback copies. Assign
 * and DecodeOne take turns through the mutex, while Want and Copy use atomics alone. Swapping a
 * label for kClaimed takes a block, and storing a real label gives it back.
 */
#include "platform/audio/Stream.h"

#include <algorithm>

namespace zarvo {

void Stream::Assign(std::uint32_t take, Asset<AudioClip> clip, bool loop, Samples from) {
  const std::scoped_lock lock(mutex_);
  reader_.reset();
  take_ = take;
  clip_ = std::move(clip);
  loop_ = loop;
  from_ = from;
}

bool Stream::DecodeOne(int blocks) {
  const std::scoped_lock lock(mutex_);
  if (!clip_) return false;
  const Label wanted = wanted_;
  // The callback's wish counts once it names this take; until then decoding begins at the block
  // that holds from_.
  const Samples first = wanted >> 32 == take_ ? static_cast<std::uint32_t>(wanted) : from_ / kBlockLength;

  for (Samples number = first; number < first + blocks; ++number) {
    const Samples position = number * kBlockLength;
    if (!loop_ && position >= clip_->SampleCount()) break;
    Block& block = BlockAt(position);
    const Label label = LabelOf(take_, position);
    Label found = block.label;
    if (found == label || found == kClaimed || !block.label.compare_exchange_strong(found, kClaimed))
      continue;
    Decode(position, block.samples);
    block.label = label;
    return true;
  }
  return false;
}

void Stream::Want(std::uint32_t take, Samples position) {
  wanted_ = LabelOf(take, std::max<Samples>(position, 0));
}

bool Stream::Copy(std::uint32_t take, Samples position, std::span<StereoSample> out) {
  Block& block = BlockAt(position);
  Label label = LabelOf(take, position);
  // With an empty `out` this merely tests whether the block is there.
  if (!block.label.compare_exchange_strong(label, kClaimed)) return false;
  std::copy_n(block.samples.begin() + position % kBlockLength, out.size(), out.begin());
  block.label = label;
  return true;
}

Stream::Label Stream::LabelOf(std::uint32_t take, Samples position) {
  // Take 3 at position 5000 gives 3 in the upper half and block 2 in the lower.
  return Label{take} << 32 | static_cast<std::uint32_t>(position / kBlockLength);
}

void Stream::Decode(Samples position, std::span<StereoSample> out) {
  // This cannot throw: loading the clip has opened the same bytes.
  if (!reader_) reader_.emplace(clip_->File());
  if (!loop_) return reader_->Read(position, out);

  const Samples length = clip_->SampleCount();
  // In a loop of 3000 samples, the block at 2048 gets the last 952 and then 1096 from the start.
  for (position %= length; !out.empty(); position = 0) {
    const Samples count = std::min<Samples>(std::ssize(out), length - position);
    reader_->Read(position, out.first(count));
    out = out.subspan(count);
  }
}

}  // namespace zarvo
