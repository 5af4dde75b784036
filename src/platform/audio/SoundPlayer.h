#pragma once

#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/base/Strings.h"

namespace zarvo {

// Plays effects by name, over one another, in MixerGroup::Effects. A database is a folder: its sounds
// are the resources "Sounds/<database>/<name>". Those of the database "Loop" repeat until stopped.
class SoundPlayer {
 public:
  // A sound that is missing or damaged is logged once and plays nothing.
  static void Play(std::string_view database, std::string_view name);
  static void StopAll();
  // Loads all the sounds of a database now, so that no frame has to later.
  static void Preload(std::string_view database);

 private:
  const Asset<AudioClip>& Find(std::string_view database, std::string_view name);

  StringMap<StringMap<Asset<AudioClip>>> databases_;
};

}  // namespace zarvo
