#pragma once

#include <array>

#include "platform/assets/Asset.h"
#include "platform/audio/Playhead.h"

namespace zarvo {

class AudioClip;

// Which of the player's volumes a sound follows.
enum class MixerGroup { None, Music, Effects };
inline constexpr std::size_t kMixerGroupCount = 3;

inline constexpr std::size_t kVoiceCount = 48;

// One clip being played.
struct Voice {
  const void* owner = nullptr;  // null once it is stopped
  Asset<AudioClip> clip;
  Playhead head;
  MixerGroup group = MixerGroup::None;
  float volume = 1;  // its owner's
  float scale = 1;   // its own
  bool oneShot = false;
  // The device has already been handed the sound of the next few milliseconds. A voice in step leaves
  // out what it is too late for; any other is heard whole, and that much later.
  bool inStep = false;
  std::uint32_t take = 0;  // tells the voices apart that follow one another in a slot
};

// The mixer's fixed set of voices.
class Voices {
 public:
  const Voice& operator[](std::size_t slot) const { return voices_[slot]; }

  // When all are busy, the oldest one-shot gives way.
  void Start(Voice voice);
  void Stop(const void* owner);
  bool IsPlayingOneShot(const void* owner, Samples now) const;

  template <class Visit>
  void ForEachOf(const void* owner, Visit visit) {
    for (Voice& voice : voices_) {
      if (voice.owner == owner) visit(voice);
    }
  }

  void ReleaseEnded(Samples now);

 private:
  std::array<Voice, kVoiceCount> voices_;
  std::uint32_t takes_ = 0;
};

}  // namespace zarvo
