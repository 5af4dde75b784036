#pragma once

#include <vector>

#include "music/audio/Sound.h"
#include "music/score/Score.h"

namespace zarvo::music {

inline constexpr double kSongLoudness = -16;  // LUFS

// The song's stems, by Stem. Together they are as loud as kSongLoudness, and no choice of them clips.
std::vector<Stereo> MixStems(const Score& score);

Stereo Sum(const std::vector<Stereo>& stems);

}  // namespace zarvo::music
