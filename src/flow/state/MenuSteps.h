#pragma once

#include "core/profile/ProfileMgr.h"

namespace zarvo {

// At these steps the tutorial leads the player through the menus, and the back key is refused.
constexpr bool IsStepInMenu(Define::TUTORIAL step) {
  using enum Define::TUTORIAL;
  return (step >= RESULT_POPUP_REWARD && step <= SONG_TAP_FIRST_EASY) ||
         (step >= STUDIO_POPUP_2 && step <= ARCHIVE_POPUP_2) ||
         (step >= VENUE_TAP_TARGET_2 && step <= SONG_TAP_SECOND_EASY);
}

inline bool IsStepInMenu() { return IsStepInMenu(ProfileMgr::Instance().Tutorial()); }

}  // namespace zarvo
