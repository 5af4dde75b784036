/*
 * Starts effects on the global mixer and keeps what each lookup loaded, so that a name is loaded
 * once. The voices carry the player as their owner, which is how StopAll finds them.
 */
#include "platform/audio/SoundPlayer.h"

#include <fmt/core.h>

#include "platform/assets/Resources.h"
#include "platform/audio/Mixer.h"
#include "platform/engine/Global.h"

namespace zarvo {

void SoundPlayer::Play(std::string_view database, std::string_view name) {
  SoundPlayer& player = Global<SoundPlayer>();
  const Asset<AudioClip>& clip = player.Find(database, name);
  if (!clip) return;
  const Playhead head{.origin = Mixer::Reading(), .length = clip->SampleCount(), .loop = database == "Loop"};
  // A looping sound is a one-shot too, so Voices::Start may give its slot to a new sound when all
  // are busy.
  Global<Mixer>().AllVoices().Start(
      {.owner = &player, .clip = clip, .head = head, .group = MixerGroup::Effects, .oneShot = true});
}

void SoundPlayer::StopAll() { Global<Mixer>().AllVoices().Stop(&Global<SoundPlayer>()); }

void SoundPlayer::Preload(std::string_view database) {
  for (const std::string& name : Resources::List(fmt::format("Sounds/{}", database))) {
    Global<SoundPlayer>().Find(database, name);
  }
}

const Asset<AudioClip>& SoundPlayer::Find(std::string_view database, std::string_view name) {
  auto sounds = databases_.find(database);
  if (sounds == databases_.end()) sounds = databases_.try_emplace(std::string(database)).first;
  if (const auto found = sounds->second.find(name); found != sounds->second.end()) return found->second;
  const std::string path = fmt::format("Sounds/{}/{}", database, name);
  // The result is stored even when it is empty, so a name that failed is not tried again.
  return sounds->second.emplace(name, Resources::TryLoad<AudioClip>(path)).first->second;
}

}  // namespace zarvo
