#pragma once

#include <vector>

#include "core/define/Band.h"

namespace zarvo {

class Character;
class SpecialMoveTimeline;

// Null when he has no move at that position.
SpecialMoveTimeline* MoveOf(const Character& member, int moveIndex);
// The position of the first of his unlocked moves that is, or is not, done at the piano; -1 for none.
int FirstUnlockedMove(const Character& member, bool atPiano);

// Which of his moves one member has done in this song.
struct CharactersSpecialMoveIndexTrace {
  Define::CHARACTERS character = Define::CHARACTERS::UNKNOW;
  std::vector<bool> isPlayed;  // by move index
  Define::SPECIALMOVE_ID_INDEX defualtIdIndex = Define::SPECIALMOVE_ID_INDEX::NONE;
  int defaultIdx = 0;

  void StartSong(const Character& member);
  void ClearPlayed();
  // His next move, now marked as played: first the one that the player chose, then those never seen,
  // then those not yet seen in this song. -1 when he has no moves.
  int Draw(const Character& member);
};

}  // namespace zarvo
