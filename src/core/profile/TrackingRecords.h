/*
 * Holds two telemetry records made of numbers alone: the counters of one performance, and the time
 * that each band member's costume items were worn. Both start at zero and are stored as JSON by
 * ProfileStore::Read and Write through their VisitMembers.
 */
#pragma once

#include <array>

#include "core/define/Band.h"

// Telemetry that is stored so that it can be sent after the game was closed.
namespace zarvo {

// The counters of a performance that was paused.
struct TrackingEventPlayedMission {
  int difficulty = 0;
  int discsEarnedPlatium = 0;
  int discsEarnedGold = 0;
  int discsEarnedSilver = 0;
  // The judgements come in fours, Cool, Great, Missed and Perfect, for each of drag, long,
  // mightySwitch, swipe and tap. That makes 20 counters, spread over the struct by name.
  int dragCool = 0;
  int dragGreat = 0;
  int dragMissed = 0;
  int dragPerfect = 0;
  int hardCurrencyBalance = 0;
  int hardCurrencyEarned = 0;
  int highestCombo = 0;
  int longCool = 0;
  int longGreat = 0;
  int longMissed = 0;
  int longPerfect = 0;
  int mightySwitchCool = 0;
  int mightySwitchGreat = 0;
  int mightySwitchMissed = 0;
  int mightySwitchPerfect = 0;
  int mode = 0;
  int noIdlePopup = 0;
  int resultGamePlay = 0;
  int score = 0;
  // A number in spite of its name. A text stored here would not fit, and the record would read as
  // damaged.
  int songName = 0;
  int specialMoveTriggered = 0;
  int swipeCool = 0;
  int swipeGreat = 0;
  int swipeMissed = 0;
  int swipePerfect = 0;
  int tapCool = 0;
  int tapGreat = 0;
  int tapMissed = 0;
  int tapPerfect = 0;
  int timeSpent = 0;
  int totalNode = 0;
  int totalSpecialMoveActivated = 0;

  // Counts are read as int and never wrap: a stored 3000000000 is above 2147483647, so FromTree
  // throws a FormatError for the record.
  void VisitMembers(auto&& visit) {
    visit("difficulty", difficulty);
    visit("discsEarnedPlatium", discsEarnedPlatium);
    visit("discsEarnedGold", discsEarnedGold);
    visit("discsEarnedSilver", discsEarnedSilver);
    visit("dragCool", dragCool);
    visit("dragGreat", dragGreat);
    visit("dragMissed", dragMissed);
    visit("dragPerfect", dragPerfect);
    visit("hardCurrencyBalance", hardCurrencyBalance);
    visit("hardCurrencyEarned", hardCurrencyEarned);
    visit("highestCombo", highestCombo);
    visit("longCool", longCool);
    visit("longGreat", longGreat);
    visit("longMissed", longMissed);
    visit("longPerfect", longPerfect);
    visit("mightySwitchCool", mightySwitchCool);
    visit("mightySwitchGreat", mightySwitchGreat);
    visit("mightySwitchMissed", mightySwitchMissed);
    visit("mightySwitchPerfect", mightySwitchPerfect);
    visit("mode", mode);
    visit("noIdlePopup", noIdlePopup);
    visit("resultGamePlay", resultGamePlay);
    visit("score", score);
    visit("songName", songName);
    visit("specialMoveTriggered", specialMoveTriggered);
    visit("swipeCool", swipeCool);
    visit("swipeGreat", swipeGreat);
    visit("swipeMissed", swipeMissed);
    visit("swipePerfect", swipePerfect);
    visit("tapCool", tapCool);
    visit("tapGreat", tapGreat);
    visit("tapMissed", tapMissed);
    visit("tapPerfect", tapPerfect);
    visit("timeSpent", timeSpent);
    visit("totalNode", totalNode);
    visit("totalSpecialMoveActivated", totalSpecialMoveActivated);
  }
};

// The list has a fixed size, so FromTree cannot stretch it to what is stored. A stored list must
// have exactly 7 entries; with 6 the whole record is refused. Raising the size therefore makes the
// records already stored unreadable.
struct CostumeItemType {
  // The first four are the seconds worn, by COSTUME_ITEM_TYPE.
  std::array<float, 7> itemTypeList{};

  void VisitMembers(auto&& visit) { visit("itemTypeList", itemTypeList); }
};

struct TrackingEquipItemTimeSpent {
  // One entry for each band member, with the same rule of an exact size. The array has no
  // initialiser of its own, but each entry sets its list to zeros.
  std::array<CostumeItemType, Define::kMemberCount> mEquipTimeSpentArr;

  void VisitMembers(auto&& visit) { visit("mEquipTimeSpentArr", mEquipTimeSpentArr); }
};

}  // namespace zarvo
