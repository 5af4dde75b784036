/*
 * Adds one voice to the mix, taking its position from the device's count and moving its gain by at
 * most 1/220 a sample. Render chooses between fading out, resting and playing, Mix copies and
 * scales the samples, and Want tells the stream where to decode next.
 */
#include "platform/audio/VoiceRenderer.h"

#include <algorithm>

#include "platform/audio/Stream.h"

namespace zarvo {
namespace {

constexpr float kRampStep = 1.0f / VoiceRenderer::kRampLength;
constexpr Samples kPieceLength = 256;

}  // namespace

void VoiceRenderer::Render(const VoicePlan& plan, Stream& stream, Samples now, std::span<StereoSample> out) {
  if (plan.take != take_) *this = {};
  take_ = plan.take;

  // What sounds fades out along its old course before it rests or takes a new one.
  if (gain_ > 0 && (!plan.running || plan.origin != origin_)) {
    // A gain of 0.5 needs about 110 samples to fade; the one added makes up for the fraction cut
    // off.
    const Samples count = std::min<Samples>(std::ssize(out), static_cast<Samples>(gain_ / kRampStep) + 1);
    Mix(plan, stream, now - origin_ - delay_, 0, out.first(count));
    out = out.subspan(count);
    now += count;
    if (out.empty()) return;
    gain_ = 0;
  }
  origin_ = plan.origin;
  if (!plan.running) return stream.Want(take_, plan.inStep || begun_ ? plan.restingAt : 0);

  if (!plan.inStep && !begun_) {
    // The delay is taken anew in each call until the first block is decoded, and then stays fixed.
    delay_ = std::max<Samples>(now - origin_, 0);
    begun_ = stream.Copy(take_, 0, {});
    if (!begun_) return stream.Want(take_, 0);
  }
  const Samples position = now - origin_ - delay_;
  Mix(plan, stream, position, plan.gain, out);
  stream.Want(take_, position + std::ssize(out));
}

void VoiceRenderer::Mix(const VoicePlan& plan, Stream& stream, Samples position, float gain,
                        std::span<StereoSample> out) {
  // A clip that is heard from its first sample needs no ramp.
  if (position <= 0) {
    // At position -100 with 512 samples to fill, the first 100 are left alone and the sound enters
    // at its full gain.
    const bool starts = -position < std::ssize(out);
    gain_ = starts ? gain : 0;
    if (!starts) return;
    out = out.subspan(-position);
    position = 0;
  }

  std::array<StereoSample, kPieceLength> buffer;
  while (!out.empty() && position < plan.end && (gain_ > 0 || gain > 0)) {
    const Samples toBlockEnd = Stream::kBlockLength - position % Stream::kBlockLength;
    // Copy serves a single block, so at position 2000 a piece has 48 samples at most.
    const Samples count = std::min({Samples{std::ssize(out)}, kPieceLength, toBlockEnd, plan.end - position});
    if (stream.Copy(take_, position, std::span(buffer).first(count))) {
      for (Samples i = 0; i < count; ++i) {
        gain_ = std::clamp(gain, gain_ - kRampStep, gain_ + kRampStep);
        out[i].left += buffer[i].left * gain_;
        out[i].right += buffer[i].right * gain_;
      }
    } else {
      // A missing block is silent, and the sound ramps up from zero after it.
      gain_ = 0;
    }
    out = out.subspan(count);
    position += count;
  }
  if (position >= plan.end) gain_ = 0;
}

}  // namespace zarvo
