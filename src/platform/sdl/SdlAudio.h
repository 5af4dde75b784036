#pragma once

#include <atomic>
#include <chrono>

#include "platform/sdl/Subsystem.h"

namespace zarvo {

class MixerOutput;

// The sound device, fed by the running engine's mixer. When there is none, it says so and the mixer's
// silent clock stays in charge.
class SdlAudio {
 public:
  // `start` is the instant at which Time::UnscaledNow is 0.
  explicit SdlAudio(std::chrono::steady_clock::time_point start);
  ~SdlAudio();

 private:
  double Seconds() const;
  static void Fill(void* self, Uint8* bytes, int size);

  Subsystem audio_{SDL_INIT_AUDIO};
  std::chrono::steady_clock::time_point start_;
  std::atomic<double> lastCall_ = 0;
  MixerOutput* output_ = nullptr;
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace zarvo
