#pragma once

#include <string>
#include <string_view>

#include "music/audio/Sound.h"

namespace zarvo::music {

// The bytes of an Ogg Vorbis file. The same sound gives the same bytes.
std::string EncodeVorbis(const Stereo& sound);

// The sound from `from` on, for at most `length` seconds. Throws ContentError, naming `name`, unless the
// bytes are a stereo Ogg Vorbis file at our rate.
Stereo DecodeVorbis(std::string bytes, std::string_view name, double from = 0, double length = 3600);

}  // namespace zarvo::music
