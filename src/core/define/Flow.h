/*
 * Gives the numbers and names that code around a performance shares: languages, screens, tutorial
 * steps, popups and errors. Nothing here runs; ToInt and Index from Enums.h turn the members into
 * numbers or table positions. Where an enum has a NONE of -1, its first real member is 0, so Index
 * of a real member can address a table, while Index of NONE wraps to a huge value and must be kept
 * out.
 */
#pragma once

#include <string_view>

#include "core/define/Enums.h"

// Around the performance: screens, popups, the tutorial, languages and the device.
namespace zarvo {

// The members count up from 0 without gaps, so Index can address a table in this order. A language
// added after Turkish also has to replace it in the count below.
enum class Language {
  NONE = -1,
  English,
  French,
  German,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Portuguese,
  Russian,
  ChineseSimplified,
  Spanish,
  Thai,
  ChineseTraditional,
  Turkish,
};
// Turkish is 13, so this is 14; NONE is not counted.
inline constexpr int kLanguageCount = ToInt(Language::Turkish) + 1;

}  // namespace zarvo

namespace zarvo::Define {

enum class VIEW {
  NONE = -1,
  INIT,
  STUDIO,
  MAIN_MENU,
  ARCHIVE,
  ACHIVEMENT,
  COSTUME,
  CUSTOMIZATION,
  SETTING,
  VENUE,
  REHEARSAL,
  SONG,
  INGAME,
  PAUSE,
  RESULT,
  REHEARSAL_RESULT,
  LOADING,
  PARENTAL_INFO,
  AGE_GATE,
  // 18 is no member, since AGE_GATE is 17. A loop or table over the views has to allow for that
  // hole.
  VIDEO = 19,
};

// Saves hold these numbers, and the tutorial does not visit them in this order.
enum class TUTORIAL {
  START = 0,
  INGAME_SCENARIO_INTRO = 1,
  INGAME_SCENARIO_FREE = 2,
  INGAME_POPUP_INTRO = 3,
  BASIC_LOADING = 4,
  INGAME_TAP = 5,
  INGAME_USER_TAP = 6,
  INGAME_TAP_HOLD = 7,
  INGAME_USER_TAP_HOLD = 8,
  INGAME_MIGHTY_SWIPE = 9,
  INGAME_USER_MIGHTY_SWIPE = 10,
  INGAME_PRE_POPUP_NOTE_COLOR = 11,
  INGAME_POPUP_NOTE_COLOR = 12,
  INGAME_POPUP_NOTE_COLOR_2 = 13,
  INGAME_SCENARIO_END = 14,
  RESULT_POPUP_REWARD = 15,
  RESULT_TAP_HOME = 16,
  STUDIO_1 = 17,
  STUDIO_POPUP = 18,
  STUDIO_TAP_PLAY = 19,
  VENUE_POPUP = 20,
  VENUE_TAP_TARGET = 21,
  SONG_POPUP = 22,
  SONG_POPUP_2 = 23,
  SONG_TAP_FIRST_EASY = 24,
  INGAME_LOADING_1 = 25,
  INGAME_PRE_POPUP_SPECIAL_MOVE = 26,
  INGAME_POPUP_SPECIAL_MOVE = 27,
  INGAME_POPUP_SPECIAL_MOVE_2 = 28,
  INGAME_FREE = 29,
  STUDIO_2 = 30,
  STUDIO_POPUP_2 = 31,
  STUDIO_TAP_COSTUME = 32,
  COSTUME_POPUP = 33,
  COSTUME_TAP_DORAL = 34,
  COSTUME_TAP_NEXT = 35,
  COSTUME_TAP_PURCHASE = 36,
  COSTUME_TAP_CONFIRM = 37,
  COSTUME_WAIT_ANIM = 38,
  COSTUME_POPUP_2 = 39,
  CUSTOM_POPUP = 40,
  CUSTOM_SM_POPUP = 41,
  ACHIVEMENT_POPUP_1 = 42,
  ACHIVEMENT_POPUP_2 = 43,
  ARCHIVE_POPUP_1 = 44,
  ARCHIVE_POPUP_2 = 45,
  STUDIO_FREE = 46,
  VENUE_TAP_TARGET_2 = 47,
  SONG_TAP_ARROW = 48,
  SONG_TAP_SECOND_EASY = 49,
  INGAME_PART_2 = 50,
  INGAME_SWIPE = 51,
  INGAME_USER_SWIPE = 52,
  INGAME_DRAG = 53,
  INGAME_USER_DRAG = 54,
  INGAME_FREE_2 = 55,
  STUDIO_REHEARSAL_POPUP = 56,
  // 57 to 60 have no member, so adding 1 to STUDIO_REHEARSAL_POPUP does not give DONE.
  DONE = 61,
};
enum class TUTORIAL_TYPE { NORMAL_TUTORIAL, BASIC_TUTORIAL_REPLAY, ADVANCED_TUTORIAL_REPLAY };

enum class FONT { BOLD, ITALIC };
// The members rise from lowest to highest, so < and > can compare two levels directly.
enum class QUALITIES_LEVEL { VERY_LOW, LOW, MEDIUM, HIGH, VERY_HIGH, ULTRA };
enum class CHEAT_BUTTON { DEBUG_INFO, ADD_COINS, SUBTRACT_COINS, EXIT };
enum class DLC_ERROR_TYPE { NETWORK_ERROR, NOT_ENOUGH_SPACE, OTHER };

// The screen graph's event that shows the in-game screen.
inline constexpr std::string_view GotoAP = "GotoAP";

// Where the game is rated and updated.
inline constexpr std::string_view ANDROID_STORE = "https://store.example/zarvo";

inline constexpr std::string_view POPUP_SAVE_CONFLICT = "PopupSaveConflict";
inline constexpr std::string_view POPUP_YES_NO = "PopupYesNo";
inline constexpr std::string_view POPUP_OK = "PopupOK";
inline constexpr std::string_view POPUP_REWARD = "PopupReward";
inline constexpr std::string_view POPUP_RATING = "PopupRating";
inline constexpr std::string_view POPUP_FEEDBACK = "PopupFeedback";
inline constexpr std::string_view POPUP_UPDATE = "PopupUpdate";
inline constexpr std::string_view POPUP_LOGIN_ERROR = "PopupLoginError";
inline constexpr std::string_view POPUP_LOGIN = "PopupLogin";
inline constexpr std::string_view POPUP_CANNOT_BACK = "PopupCannotBack";

}  // namespace zarvo::Define
