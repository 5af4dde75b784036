#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

#include "core/define/Flow.h"

namespace zarvo {

// A step that shows the tutorial's popup.
struct PopupStep {
  Define::TUTORIAL step;
  std::string_view text;
  // Where OK leads. The last popup of a first visit has none: it goes back to the step it interrupted.
  std::optional<Define::TUTORIAL> next = {};
  // Where Prev leads, if the popup has that button.
  std::optional<Define::TUTORIAL> previous = {};
};

// Null for a step without a popup.
inline const PopupStep* FindPopupStep(Define::TUTORIAL step) {
  using enum Define::TUTORIAL;
  static constexpr PopupStep kPopups[] = {
      {INGAME_POPUP_INTRO, "STR_TUT_INTRO", INGAME_TAP},
      {INGAME_POPUP_NOTE_COLOR, "STR_TUT_COLOR_01", INGAME_POPUP_NOTE_COLOR_2},
      {INGAME_POPUP_NOTE_COLOR_2, "STR_TUT_COLOR_02", INGAME_SCENARIO_END, INGAME_POPUP_NOTE_COLOR},
      {RESULT_POPUP_REWARD, "STR_TUT_RESULT", RESULT_TAP_HOME},
      {STUDIO_POPUP, "STR_TUT_STUDIO1", STUDIO_TAP_PLAY},
      {VENUE_POPUP, "STR_TUT_VENUE", VENUE_TAP_TARGET},
      {SONG_POPUP, "STR_TUT_SONG1", SONG_TAP_FIRST_EASY},
      {SONG_POPUP_2, "STR_TUT_SONG2", SONG_TAP_FIRST_EASY, SONG_POPUP},
      {INGAME_POPUP_SPECIAL_MOVE, "STR_TUT_SPECIAL_MOVE1", INGAME_POPUP_SPECIAL_MOVE_2},
      {INGAME_POPUP_SPECIAL_MOVE_2, "STR_TUT_SPECIAL_MOVE2", INGAME_FREE, INGAME_POPUP_SPECIAL_MOVE},
      {STUDIO_POPUP_2, "STR_TUT_STUDIO2", STUDIO_TAP_COSTUME},
      {COSTUME_POPUP, "STR_TUT_COSTUME", COSTUME_TAP_DORAL},
      {COSTUME_POPUP_2, "STR_TUT_EXPLORE", STUDIO_FREE},
      {CUSTOM_POPUP, "STR_TUT_CUSTOM"},
      {CUSTOM_SM_POPUP, "STR_TUT_SPECIAL"},
      {ACHIVEMENT_POPUP_1, "STR_TUT_ACHIEVE1", ACHIVEMENT_POPUP_2},
      {ACHIVEMENT_POPUP_2, "STR_TUT_ACHIEVE2", {}, ACHIVEMENT_POPUP_1},
      {ARCHIVE_POPUP_1, "STR_TUT_HISTORY1", ARCHIVE_POPUP_2},
      {ARCHIVE_POPUP_2, "STR_TUT_HISTORY2", {}, ARCHIVE_POPUP_1},
      {STUDIO_REHEARSAL_POPUP, "STR_TUT_PRACTICE_MODE"},
  };
  const auto found = std::ranges::find(kPopups, step, &PopupStep::step);
  return found != std::end(kPopups) ? found : nullptr;
}

// The last popup of the screen's first visit that `step` shows; none for a step of no first visit.
constexpr std::optional<Define::TUTORIAL> LastPageOfFirstVisit(Define::TUTORIAL step) {
  using enum Define::TUTORIAL;
  switch (step) {
    case ACHIVEMENT_POPUP_1:
      return ACHIVEMENT_POPUP_2;
    case ARCHIVE_POPUP_1:
      return ARCHIVE_POPUP_2;
    case CUSTOM_POPUP:
    case CUSTOM_SM_POPUP:
    case STUDIO_REHEARSAL_POPUP:
    case ACHIVEMENT_POPUP_2:
    case ARCHIVE_POPUP_2:
      return step;
    default:
      return std::nullopt;
  }
}

}  // namespace zarvo
