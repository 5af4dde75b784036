/*
 * Names the states of a song being played and the limits that its touches and notes are measured
 * by. Most enums hold one value at a time, but INPUT_STATUS, DRAG_DIRECTION and PHYSICS hold bits,
 * and of the enums here only these three get the operators and HasAny of Enums.h. Such a set is
 * built with | and tested with HasAny, against one bit or a group such as SWIPED.
 */
#pragma once

#include <string_view>

#include "core/define/Enums.h"

// Playing a song: states, notes, lanes, touches and their tuning.
namespace zarvo::Define {

enum class GAME_STATE {
  NONE,
  INIT,
  RESET,
  SCENARIO,
  INTRO,
  INGAME,
  CANCEL,
  SPECIAL_MOVE,
  ENDGAME,
  RESULT,
  REHEARSAL_RESULT,
};
enum class GAME_SUB_STATE { NONE, FRENZY, AUTO_COLLECT, END_AUTO_COLLECT };
// The difficulty.
enum class GAME_MODE { NONE = -1, EASY, MEDIUM, HARD };
// NONE is a concert.
enum class INGAME_MODE { NONE = -1, REHEARSAL = 2 };

enum class NOTE_TYPE { NONE, SHORT, LONG, DRAG, SWIPE, MIGHTY_SWIPE };
// The grade of a hit.
enum class TRIGGER { NONE, COOL, GREAT, PERFECT };
enum class NOTE_SPRITE_ID { NORMAL, GRAY, SPECIAL };
enum class CONNECTION_LINE_MATERIAL_ID { MID, END };
enum class NOTE_DESTROY { NONE, PREVIOUS, ME, ALL };
enum class VFX { NONE = -1, TAP, TAP_LOOP, PERFECT, PERFECT_LOOP };
enum class UI_VFX { NONE = -1, PERFECT, GREAT, COOL, FAIL_LEFT, FAIL_RIGHT };

enum class LANE { ID_1, ID_2, ID_3, ID_4, ID_5, ID_6 };
// The values look like bits, but kIsBitSet is not set for this enum, so | and HasAny do not
// compile on it.
enum class LANES_STATUS { NONE = 0, APPEAR = 2, DISAPPEAR = 4 };
enum class LANE_ON_SIDE { NONE = 0, LEFT = -1, RIGHT = 1 };
enum class LINES_NUMBER { TWO_LINES = 2, FOUR_LINES = 4, SIX_LINES = 6 };

enum class INPUT_STATUS {
  NONE = 0,
  PRESSED = 2,
  HOLDING = 4,
  SWIPE_UP = 16,
  SWIPE_DOWN = 32,
  SWIPE_LEFT = 64,
  SWIPE_RIGHT = 128,
  SWIPE_LEFT_ON_RIGHT_SIDE = 256,
  SWIPE_LEFT_ON_LEFT_SIDE = 512,
  SWIPE_RIGHT_ON_RIGHT_SIDE = 1024,
  SWIPE_RIGHT_ON_LEFT_SIDE = 2048,
  SWIPE_UP_ON_RIGHT_SIDE = 4096,
  SWIPE_UP_ON_LEFT_SIDE = 8192,
  SWIPE_DOWN_ON_RIGHT_SIDE = 16384,
  SWIPE_DOWN_ON_LEFT_SIDE = 32768,
  // Within the enum's braces the members are still ints, so this is the built-in | and does not
  // need kIsBitSet: 2 | 4 = 6.
  HOLD = PRESSED | HOLDING,
  // 16 + 32 + 64 + 128 = 240. The bits for a side start at 256 and lie outside it, so a value with
  // only SWIPE_LEFT_ON_LEFT_SIDE fails HasAny with SWIPED.
  SWIPED = SWIPE_UP | SWIPE_DOWN | SWIPE_LEFT | SWIPE_RIGHT,
};

enum class DRAG_DIRECTION {
  NONE = 0,
  X_ZERO = 1,
  X_PLUS = 2,
  X_MINUS = 4,
  Y_ZERO = 16,
  Y_PLUS = 32,
  Y_MINUS = 64,
  // A direction joins one X bit with one Y bit: DRAG_UP is 1 | 32 = 33 and DRAG_DOWN is 1 | 64 =
  // 65. Both contain X_ZERO, so HasAny cannot tell them apart; compare the whole value.
  DRAG_UP = X_ZERO | Y_PLUS,
  DRAG_DOWN = X_ZERO | Y_MINUS,
  DRAG_LEFT = X_MINUS | Y_ZERO,
  DRAG_RIGHT = X_PLUS | Y_ZERO,
  DRAG_END = X_ZERO | Y_ZERO,
  // The union is 119, all six bits, so HasAny(DRAG_END, DRAGGED) is true as well.
  DRAGGED = DRAG_UP | DRAG_DOWN | DRAG_LEFT | DRAG_RIGHT,
};

// NONE is a bit of its own, not 0, and COLLIDED (2 | 4 | 8 = 14) leaves it out.
enum class PHYSICS { NONE = 1, COOL = 2, GREAT = 4, PERFECT = 8, COLLIDED = COOL | GREAT | PERFECT };

template <>
inline constexpr bool kIsBitSet<INPUT_STATUS> = true;
template <>
inline constexpr bool kIsBitSet<DRAG_DIRECTION> = true;
template <>
inline constexpr bool kIsBitSet<PHYSICS> = true;

// Multiples of the distance at which a note's rim meets its ring's.
inline constexpr float DISTANCE_HAND_TUTORIAL = 1.5f;
// If the rims meet at 50 pixels, the three limits are 60, 40 and 20, each inside the one before.
inline constexpr float DISTANCE_COOL = 1.2f;
inline constexpr float DISTANCE_GREAT = 0.8f;
inline constexpr float DISTANCE_PERFECT = 0.4f;

inline constexpr int ACTIVATOR_STATE_NONE = 0;
inline constexpr int ACTIVATOR_STATE_ACTIVE = 1;
inline constexpr int ACTIVATOR_STATE_TRIGGER = 2;
inline constexpr int ACTIVATOR_STATE_END = 3;

inline constexpr int VIBRATION_STRENGTH = 2;

// Seconds.
inline constexpr float TIME_DELAY_NO_NOTE = 2;
inline constexpr float TIME_DELAY_NO_NOTE_TUTORIAL = 0.54f;
inline constexpr float DELAY_END_GAME = 5;
inline constexpr float FADE_OUT_TIME_SOUND_END_GAME = 5;
inline constexpr float TIME_ENABLE_MUSIC_LAYER = 10;
inline constexpr float TIME_FIRE_ANIM = 0.15f;
inline constexpr float TIME_HOLD_SCORE_INCREASE = 0.5f;
inline constexpr float SPECIAL_MOVE_TIMER = 10;
inline constexpr float LAST_DURATION_TO_SKIP_CONCERT_CANCEL = 15;
inline constexpr float MISSING_TIME = 10;
inline constexpr float SECOND_PER_FRAME = 0.034f;
inline constexpr float WAIT_FOR_SECOND = 1;
inline constexpr float WAIT_FOR_HALFSECOND = 0.5f;

// A chart whose lower-cased name contains this belongs to a tutorial.
inline constexpr std::string_view TutorialName = "tutorial";

// In any case; "normal" is MEDIUM.
GAME_MODE GetDifficultBy(std::string_view text);

}  // namespace zarvo::Define
