#include "platform/audio/MixerOutput.h"

#include <utility>

namespace zarvo {
namespace {

constexpr std::chrono::milliseconds kDecoderSleep(10);
// Blocks of a voice in step that are ready before it is published, so that stems enter together.
constexpr int kPrimedBlocks = 3;

constexpr float kCeiling = 0.98f;
// The limiter lets go over about a tenth of a second.
constexpr float kLimiterRelease = 10.0f / kSampleRate;

}  // namespace

MixerOutput::MixerOutput(bool decodeInBackground) {
  static_assert(std::atomic<double>::is_always_lock_free && std::atomic<std::uint64_t>::is_always_lock_free);
  if (decodeInBackground) {
    decoder_ = std::jthread([this](const std::stop_token& stop) { DecodeUntilStopped(stop); });
  }
}

void MixerOutput::Render(std::span<StereoSample> out, double seconds) {
  lead_ = static_cast<double>(handed_) - seconds * kSampleRate;
  std::ranges::fill(out, StereoSample());
  const MixPlan& plan = plans_.Read();
  for (std::size_t i = 0; i < kVoiceCount; ++i) renderers_[i].Render(plan[i], streams_[i], handed_, out);
  Limit(out);
  handed_ += std::ssize(out);
}

// A block for each voice in turn, so that a new sound does not wait behind another's whole supply.
void MixerOutput::Decode() {
  for (bool busy = true; busy;) {
    busy = false;
    for (Stream& stream : streams_) busy |= stream.DecodeOne();
  }
}

void MixerOutput::Supply(std::size_t slot, const Voice& voice, Samples elapsed) {
  const std::uint32_t take = voice.clip ? voice.take : 0;
  if (std::exchange(supplied_[slot], take) == take) return;

  Stream& stream = streams_[slot];
  stream.Assign(take, voice.clip, voice.head.loop, voice.inStep ? std::max<Samples>(elapsed, 0) : 0);
  while (voice.inStep && stream.DecodeOne(kPrimedBlocks)) continue;
  hasNewWork_ = true;
}

void MixerOutput::Publish() {
  plans_.Publish();
  if (!hasNewWork_) return;
  const std::scoped_lock lock(sleepMutex_);
  wake_.notify_one();
}

std::optional<double> MixerOutput::HandedAt(double seconds) const {
  const double lead = lead_;
  return std::isnan(lead) ? std::nullopt : std::optional(lead + seconds * kSampleRate);
}

void MixerOutput::DecodeUntilStopped(const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    Decode();
    std::unique_lock lock(sleepMutex_);
    wake_.wait_for(lock, kDecoderSleep, [this] { return hasNewWork_.exchange(false); });
  }
}

// Turns the whole mix down for as long as it would clip, and leaves it untouched otherwise.
void MixerOutput::Limit(std::span<StereoSample> out) {
  for (StereoSample& sample : out) {
    const float peak = std::max(std::abs(sample.left), std::abs(sample.right));
    limiterGain_ = std::min(limiterGain_ * (1 + kLimiterRelease), 1.0f);
    if (peak * limiterGain_ > kCeiling) limiterGain_ = kCeiling / peak;
    sample.left *= limiterGain_;
    sample.right *= limiterGain_;
  }
}

}  // namespace zarvo
