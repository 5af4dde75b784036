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
  if (device_) SDL_CloseAudioDevice(device_);
}

void SdlAudio::Fill(void* self, Uint8* bytes, int size) {
  const auto& audio = *static_cast<const SdlAudio*>(self);
  const std::chrono::duration<double> now = std::chrono::steady_clock::now() - audio.start_;
  audio.output_->Render({reinterpret_cast<StereoSample*>(bytes), size / sizeof(StereoSample)}, now.count());
}

}  // namespace zarvo
