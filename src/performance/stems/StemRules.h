#pragma once

#include <bitset>

#include "core/define/Band.h"

namespace zarvo {

inline constexpr int kStemCount = ToInt(Define::AUDIOS_INDEX::COUNT);
inline constexpr int kVocalStem = ToInt(Define::AUDIOS_INDEX::VOCAL);
inline constexpr int kSharedStem = ToInt(Define::AUDIOS_INDEX::MERGE_OTHERS);
inline constexpr int kBackStem = ToInt(Define::AUDIOS_INDEX::BACK);

using StemSet = std::bitset<kStemCount>;

// A stem and, for the vocalist's, the piano, which he plays as he sings.
inline StemSet WithPiano(int stem, bool songHasPiano) {
  StemSet stems = StemSet().set(stem);
  return stem == kVocalStem && songHasPiano ? stems.set(kSharedStem) : stems;
}

// The stems that fall silent with a miss on `stem` and return with a hit. The voice goes with
// whoever sings the lead.
inline StemSet StemsFollowing(int stem, Define::CHARACTERS leadSinger, bool songHasPiano) {
  return WithPiano(stem, songHasPiano).set(kVocalStem, stem == ToInt(leadSinger));
}

}  // namespace zarvo
