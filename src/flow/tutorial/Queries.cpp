// What the rest of the game asks about the step.

#include "flow/tutorial/StepSets.h"
#include "flow/tutorial/TutorialManager.h"

namespace zarvo {

using enum Define::TUTORIAL;

// Without a manager the step reads as DONE. That is in none of the lists below, so those queries
// answer false and callers need no check of their own.
Define::TUTORIAL TutorialManager::Tutorial() {
  const TutorialManager* manager = Instance();
  return manager ? manager->tutorial : DONE;
}

bool TutorialManager::IsAutoCollect() {
  return IsOneOf(Tutorial(), {INGAME_TAP, INGAME_TAP_HOLD, INGAME_MIGHTY_SWIPE, INGAME_SWIPE, INGAME_DRAG});
}

bool TutorialManager::IsKeepGoingState() {
  return IsOneOf(Tutorial(), {INGAME_USER_TAP, INGAME_USER_TAP_HOLD, INGAME_USER_MIGHTY_SWIPE,
                              INGAME_USER_SWIPE, INGAME_USER_DRAG});
}

// Holds for the two scenario captions as well as for the popups over the song.
bool TutorialManager::IsNeedPause() {
  return IsOneOf(Tutorial(), {INGAME_SCENARIO_INTRO, INGAME_POPUP_INTRO, INGAME_POPUP_NOTE_COLOR,
                              INGAME_POPUP_NOTE_COLOR_2, INGAME_SCENARIO_END, INGAME_POPUP_SPECIAL_MOVE,
                              INGAME_POPUP_SPECIAL_MOVE_2});
}

// Compares positions in the enum, so a new step has to be declared on the right side of
// INGAME_SCENARIO_END.
bool TutorialManager::IsInGamePart1() { return Tutorial() < INGAME_SCENARIO_END; }

bool TutorialManager::IsStepInMenu() {
  const Define::TUTORIAL step = Tutorial();
  // Three separate stretches of the enum, each with both its ends; a step between two of them does
  // not count as a menu step.
  return IsWithin(step, RESULT_POPUP_REWARD, SONG_TAP_FIRST_EASY) ||
         IsWithin(step, STUDIO_POPUP_2, ARCHIVE_POPUP_2) ||
         IsWithin(step, VENUE_TAP_TARGET_2, SONG_TAP_SECOND_EASY);
}

bool TutorialManager::IsVenue() {
  return IsOneOf(Tutorial(), {VENUE_POPUP, VENUE_TAP_TARGET, VENUE_TAP_TARGET_2});
}

bool TutorialManager::IsSongStatePart1() { return IsWithin(Tutorial(), SONG_POPUP, SONG_TAP_FIRST_EASY); }

bool TutorialManager::IsSongStatePart2() {
  return IsWithin(Tutorial(), SONG_TAP_ARROW, SONG_TAP_SECOND_EASY);
}

// Narrower than FindPopupStep: STUDIO_POPUP_2, for instance, shows a popup but answers false here.
bool TutorialManager::IsPopup() {
  return IsOneOf(Tutorial(), {RESULT_POPUP_REWARD, STUDIO_POPUP, VENUE_POPUP, SONG_POPUP, SONG_POPUP_2});
}

bool TutorialManager::IsPopupInGame() {
  return IsOneOf(Tutorial(), {INGAME_POPUP_INTRO, INGAME_POPUP_NOTE_COLOR});
}

}  // namespace zarvo
