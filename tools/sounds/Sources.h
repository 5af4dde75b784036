#pragma once

#include "music/audio/Dice.h"
#include "music/audio/Sound.h"
#include "sounds/Recipe.h"

// The kinds of layer (docs/content/sounds.md). Each reads its own settings and sounds for about `seconds`,
// at any level.
namespace zarvo::sounds {

using music::Dice;
using music::Mono;
using music::Stereo;

Stereo Notes(Layer& layer, double seconds, Dice& dice);
Stereo Tone(Layer& layer, double seconds, Dice& dice);
Stereo Noise(Layer& layer, double seconds, Dice& dice);
Stereo Patter(Layer& layer, double seconds, Dice& dice);
Stereo Creak(Layer& layer, double seconds, Dice& dice);
Stereo Voice(Layer& layer, double seconds, Dice& dice);

Stereo Cheers(Layer& layer, double seconds, Dice& dice);
Stereo Boos(Layer& layer, double seconds, Dice& dice);
Stereo Chatter(Layer& layer, double seconds, Dice& dice);
Stereo Claps(Layer& layer, double seconds, Dice& dice);
Stereo Whistles(Layer& layer, double seconds, Dice& dice);

// Noise in a band, dying away by 60 dB in `seconds`.
Mono Burst(double hertz, double q, double seconds, Dice& dice);

}  // namespace zarvo::sounds
