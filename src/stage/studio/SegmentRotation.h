#pragma once

#include <array>
#include <bitset>

#include "core/define/Tours.h"

namespace zarvo {

// Whose turn it is in the studio, and on which song. Every member has a turn on one song before the
// next is drawn, and every playable song comes before any comes again.
class SegmentRotation {
 public:
  // A position in Define::SONG_NAME.
  int curSongSegmentIndex = 0;
  Define::COSTUME_CHAR curCharacterIndex = Define::COSTUME_CHAR::TAVO;

  // Opens the turns on the songs that are unlocked.
  void ResetSongSegmentList();
  // A song on which the vocalist has not had his turn.
  int GetRandomSongSegmentIndex();
  void FindNextCharacterIndexToPlay();

 private:
  // By Define::COSTUME_CHAR: has had his turn, or gets none.
  using Turns = std::bitset<Define::kMemberCount>;

  Define::COSTUME_CHAR NextOnThisSong();

  std::array<Turns, Define::SONG_NAME.size()> songList;
  bool isFirstCycle = true;
};

}  // namespace zarvo
