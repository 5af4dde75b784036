/*
 * Ties each SFX to its name in the sound databases, and back. The enum and kSoundNames are two
 * lists in one order, the value of a member being its position in the table. GetStringValue
 * indexes the table; GetEnumValue searches it and turns the position it finds back into an SFX.
 * Adding, removing or moving a sound therefore means the same change at the same place in both
 * lists.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/define/Enums.h"

namespace zarvo::Define {

// The members run from 0 to 36, which gives the table 37 entries. Its size is taken from
// STUDIO_AMB_BED_LOOP, so a sound added after that one has to take its place in the size as well.
enum class SFX {
  CROWD_BED,
  CROWD_CHEER_END,
  CROWD_BOO_01,
  CROWD_BOO_02,
  CROWD_BOO_03,
  CROWD_CHEER_01,
  CROWD_CHEER_02,
  CROWD_CHEER_03,
  UI_BUY,
  UI_COLLECT_COINS,
  UI_CONFIRM_LEVEL,
  UI_EARN_DISC_GOLD,
  UI_EARN_DISC_PLATINUM,
  UI_EARN_DISC_SILVER,
  UI_GAUGE_FULL,
  UI_MESSAGE_POP_UP,
  UI_SCORE_TALLY,
  UI_UNLOCK_TOUR,
  UI_UNPAUSE_321,
  UI_MENU_BACK,
  UI_MENU_SELECT,
  REHEARSAL_AMB_ADD_INTRO,
  REHEARSAL_AMB_BED_LOOP,
  UI_CLAIM_REWARD,
  UI_EARN_DISC_IN_GAME,
  UI_NEW_ACHIEVEMENT_POPUP,
  UI_YEAR_CHANGE,
  UI_LOCKED,
  ENVELOPE_OPEN,
  ENVELOPE_RECEIVE,
  FIREWORKS,
  UI_NEW_REWARD_POPUP,
  SWIPE_ROW_CHANGE,
  UI_MENU_SCROLL,
  DOOR_OPEN,
  STUDIO_ENTER,
  STUDIO_AMB_BED_LOOP,
};

// The sounds' names in the sound databases, by SFX.
inline constexpr std::array<std::string_view, Index(SFX::STUDIO_AMB_BED_LOOP) + 1> kSoundNames = {
    "sfx_crowd_bed",
    "sfx_crowd_cheer_end",
    "sfx_crowd_boo_01",
    "sfx_crowd_boo_02",
    "sfx_crowd_boo_03",
    "sfx_crowd_cheer_01",
    "sfx_crowd_cheer_02",
    "sfx_crowd_cheer_03",
    "sfx_ui_buy",
    "sfx_ui_collect_coins",
    "sfx_ui_confirm_level",
    "sfx_ui_earn_disc_gold",
    "sfx_ui_earn_disc_platinum",
    "sfx_ui_earn_disc_silver",
    "sfx_ui_gauge_full",
    "sfx_ui_message_pop_up",
    "sfx_ui_score_tally",
    "sfx_ui_unlock_tour",
    "sfx_ui_unpause_321",
    "sfx_ui_menu_back",
    "sfx_ui_menu_select",
    "sfx_rehearsal_amb_add_intro",
    "sfx_rehearsal_amb_bed_loop",
    "sfx_ui_claim_reward",
    "sfx_ui_earn_disc_in_game",
    "sfx_ui_new_achievement_popup",
    "sfx_ui_year_change",
    "sfx_ui_locked",
    "sfx_envelope_open",
    "sfx_envelope_receive",
    "sfx_fireworks",
    "sfx_ui_new_reward_popup",
    "sfx_swipe_row_change",
    "sfx_ui_menu_scroll",
    "sfx_mm_studio_door_open",
    "sfx_mm_studio_enter",
    "sfx_mm_studio_amb_bed_loop",
};

// The name of the sound; empty for a value that is no member.
constexpr std::string_view GetStringValue(SFX sound) {
  // A negative value becomes a huge std::size_t, so this one test covers both ends.
  return Index(sound) < kSoundNames.size() ? kSoundNames[Index(sound)] : std::string_view();
}
// The sound of that name.
std::optional<SFX> GetEnumValue(std::string_view name, bool ignoreCase = false);

// Worked out at compile time: sfx_ui_gauge_full.
inline constexpr std::string_view SFX_ROCK_BAR_FULL = GetStringValue(SFX::UI_GAUGE_FULL);

}  // namespace zarvo::Define
