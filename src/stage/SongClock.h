#pragma once

#include "core/define/Band.h"
#include "core/define/Performance.h"

// What the stage asks of the performance all the time. In the studio there is none: the time is 0 and
// the state NONE.
namespace zarvo {

// The playback time of the vocal stem, which stands still during a pause.
float SongTime();
Define::GAME_STATE PerformanceState();
// INGAME or SPECIAL_MOVE.
bool IsSongInPlay();
// The member with most notes on the lanes; the vocalist when there are none.
Define::CHARACTERS BusiestMember();

}  // namespace zarvo
