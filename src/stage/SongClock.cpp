/*
 * Answers from the GameManager, with fixed values for the time and state when there is none.
 */
#include "stage/SongClock.h"

#include "performance/control/GameManager.h"

namespace zarvo {

float SongTime() { return GameManager::HasInstance() ? GameManager::Instance().currentTime : 0; }

Define::GAME_STATE PerformanceState() {
  return GameManager::HasInstance() ? GameManager::Instance().GetState() : Define::GAME_STATE::NONE;
}

bool IsSongInPlay() {
  // Read once, so both comparisons see the same state; without a manager the result is false.
  const Define::GAME_STATE state = PerformanceState();
  return state == Define::GAME_STATE::INGAME || state == Define::GAME_STATE::SPECIAL_MOVE;
}

// Has no fallback, so a GameManager must exist.
Define::CHARACTERS BusiestMember() {
  return Define::ToGamePlayCharacterName(GameManager::Instance().GetMostColor());
}

}  // namespace zarvo
