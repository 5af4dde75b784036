#include "platform/audio/Voices.h"

#include <tuple>

namespace zarvo {
namespace {

// A voice that is not in step is heard later than its playhead says, so it is kept past its end.
constexpr Samples kGrace = kSampleRate / 4;

}  // namespace

void Voices::Start(Voice voice) {
  // Of the free slots, the one whose turn is longest ago: the latest may still be fading out.
  Voice& slot = *std::ranges::min_element(voices_, {}, [](const Voice& other) {
    return std::tuple(other.owner != nullptr, other.owner && !other.oneShot, other.take);
  });
  if (slot.owner && !slot.oneShot) return;
  slot = std::move(voice);
  slot.take = ++takes_;
}

void Voices::Stop(const void* owner) {
  ForEachOf(owner, [](Voice& voice) { voice.owner = nullptr; });
}

bool Voices::IsPlayingOneShot(const void* owner, Samples now) const {
  return std::ranges::any_of(voices_, [&](const Voice& voice) {
    return voice.owner == owner && voice.oneShot && voice.head.IsPlaying(now);
  });
}

void Voices::ReleaseEnded(Samples now) {
  for (Voice& voice : voices_) {
    if (voice.head.HasEnded(now - kGrace)) voice.owner = nullptr;
    if (!voice.owner) voice.clip.reset();
  }
}

}  // namespace zarvo
