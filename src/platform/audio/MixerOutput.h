#pragma once

#include <condition_variable>
#include <thread>

#include "platform/audio/LatestValue.h"
#include "platform/audio/Stream.h"
#include "platform/audio/VoiceRenderer.h"
#include "platform/audio/Voices.h"

namespace zarvo {

using MixPlan = std::array<VoicePlan, kVoiceCount>;

// The half of the mixer that makes samples. Three threads meet here: the main thread plans, a
// thread of its own decodes, and the device's callback renders.
class MixerOutput {
 public:
  // Without a thread of its own, it decodes only in Decode.
  explicit MixerOutput(bool decodeInBackground);

  // Callback: fills `out` with the next samples. It never locks, allocates, reads or decodes.
  // `seconds` is the present on the clock of Time::UnscaledNow.
  void Render(std::span<StereoSample> out, double seconds);

  // Decodes until every voice has all that it needs for the near future.
  void Decode();

  // Main thread: fill the plan, supply every slot, publish.
  MixPlan& NextPlan() { return plans_.Next(); }
  void Supply(std::size_t slot, const Voice& voice, Samples elapsed);
  void Publish();
  // How many samples the device has been handed at that instant, as if it took them one by one and
  // had gone on since its last call. None before its first.
  std::optional<double> HandedAt(double seconds) const;

 private:
  void DecodeUntilStopped(const std::stop_token& stop);
  void Limit(std::span<StereoSample> out);

  std::array<Stream, kVoiceCount> streams_;
  LatestValue<MixPlan> plans_;
  // Samples handed over less the samples' worth of time that has passed; NaN before the first call.
  std::atomic<double> lead_ = std::numeric_limits<double>::quiet_NaN();

  // The callback's.
  std::array<VoiceRenderer, kVoiceCount> renderers_;
  Samples handed_ = 0;
  float limiterGain_ = 1;

  // The main thread's: the take that each stream holds a clip for, or 0.
  std::array<std::uint32_t, kVoiceCount> supplied_{};

  std::atomic<bool> hasNewWork_ = false;
  std::mutex sleepMutex_;
  std::condition_variable wake_;
  std::jthread decoder_;
};

}  // namespace zarvo
