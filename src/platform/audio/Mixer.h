#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "platform/audio/DspClock.h"
#include "platform/audio/Voices.h"

namespace zarvo {

class MixerOutput;

// The DSP clock and all that sounds. It lives on the main thread; see docs/sound.md.
class Mixer {
 public:
  // At or below this many decibels a group is silent.
  static constexpr float kSilence = -80;

  Mixer();
  ~Mixer();

  // The instant of the sample being heard, in seconds since the start. It is read once a frame,
  // ignores the time scale and never runs backwards. Inside a fixed step it is that step's own instant
  // plus one step, because smoothing shows what a fixed step computes one step late.
  static double DspTime();
  // The frame's reading, also inside a fixed step.
  static Samples Reading();

  // A group's volume in decibels, by the name of its parameter: "MasterVolume" for MixerGroup::Music,
  // "MasterSfxVolume" for MixerGroup::Effects. Throws std::invalid_argument for another name.
  static void SetVolume(std::string_view parameter, float decibels);
  static float Volume(std::string_view parameter);

  // Holds every sound, and the DSP clock with them.
  static void SetPaused(bool paused);
  static bool IsPaused();

  // For sources and the sound player.
  Voices& AllVoices() { return voices_; }

  // For backends: the mixer follows a device that calls Render on the result, and whose sound is
  // heard `latency` after that call.
  MixerOutput& ConnectDevice(Samples latency);
  // For the virtual clock: every frame, `sink` gets the sound since the last. With neither of the
  // two, nothing is decoded.
  using Sink = std::function<void(std::span<const StereoSample>)>;
  void Record(Sink sink);

  // For the engine's loop.
  void BeginFrame(double seconds);
  void EndFrame();

 private:
  void Publish();
  void RecordUpTo(Samples end);

  // The clock runs on while all is paused; the reading is the clock less the time spent so.
  DspClock clock_;
  Samples reading_ = 0;
  bool paused_ = false;
  float frameScale_ = 1;

  Voices voices_;
  std::array<float, kMixerGroupCount> decibels_{};

  std::unique_ptr<MixerOutput> output_;
  Samples latency_ = 0;
  Sink sink_;
  Samples recorded_ = 0;
};

}  // namespace zarvo
