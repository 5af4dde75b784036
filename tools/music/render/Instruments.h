#pragma once

#include <span>
#include <string_view>

#include "music/audio/Dice.h"
#include "music/audio/Sound.h"
#include "music/score/Score.h"

namespace zarvo::music {

// What one part plays with one of its sounds.
struct Take {
  Part part;
  std::string_view sound;  // empty for the part's first
  std::span<const Event> events;
  double seconds;
  Member singer = Member::Tavo;
};

// Each gives the finished sound of a take, at any level, before the room. A name that is not one of the
// instrument's sounds throws std::invalid_argument.
Stereo PlayDrums(const Take& take, Dice& dice);
Stereo PlayGuitar(const Take& take, Dice& dice);
Stereo PlayBass(const Take& take, Dice& dice);
Stereo PlayKeys(const Take& take, Dice& dice);
Stereo PlayVoice(const Take& take, Dice& dice);

}  // namespace zarvo::music
