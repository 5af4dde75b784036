#include "platform/sdl/SdlAudio.h"

#include "platform/audio/Mixer.h"
#include "platform/audio/MixerOutput.h"
#include "platform/engine/Global.h"
#include "platform/engine/Log.h"

namespace zarvo {
namespace {

constexpr int kBufferLength = 512;
// SDL does not tell a device's latency. It keeps this many buffers queued ahead of the one it asks for.
constexpr Samples kQueuedBuffers = 2;
constexpr double kDeadAfterSeconds = 0.25;

}  // namespace

SdlAudio::SdlAudio(std::chrono::steady_clock::time_point start) : start_(start) {
  const SDL_AudioSpec wanted{.freq = kSampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = 2,
                             .samples = kBufferLength,
                             .callback = Fill,
                             .userdata = this};
  // No changes are allowed, so SDL converts for a device that needs it.
  if (audio_.IsRunning()) device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (!device_) {
    Log::Warning("playing without sound: {}", SDL_GetError());
    return;
  }
  output_ = &Global<Mixer>().ConnectDevice(kQueuedBuffers * kBufferLength);
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
  if (!device_) return;
  SDL_PauseAudioDevice(device_, 1);
  if (Seconds() - lastCall_ < kDeadAfterSeconds) {
    SDL_CloseAudioDevice(device_);
  } else {
    // Closing waits for the device's thread, which a dead device never lets go. One more hold on the
    // subsystem leaves it open for the system to clear away.
    SDL_InitSubSystem(SDL_INIT_AUDIO);
  }
}

double SdlAudio::Seconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void SdlAudio::Fill(void* self, Uint8* bytes, int size) {
  auto& audio = *static_cast<SdlAudio*>(self);
  const double now = audio.Seconds();
  audio.lastCall_ = now;
  audio.output_->Render({reinterpret_cast<StereoSample*>(bytes), size / sizeof(StereoSample)}, now);
}

}  // namespace zarvo
