/*
 * Turns a lane and a gesture into the name of an animation state for the hand that serves the
 * lane. Lanes 0 to 2 are the left hand's and 3 to 5 the right hand's, and the remainder by three
 * gives the place within the hand, so both hands share one set of names. The results are views of
 * string literals and stay valid for the whole run.
 */
#include "flow/tutorial/HandRules.h"

#include <array>

namespace zarvo::HandRules {
namespace {

using Define::DRAG_DIRECTION;
using Define::INPUT_STATUS;

constexpr int kLanesPerHand = 3;

// `states` are for a hand's left, middle and right lane.
std::string_view On(int lane, const std::array<std::string_view, kLanesPerHand>& states) {
  // Lane 4 gives 4 % 3 = 1, the middle lane of the right hand. A negative lane would index outside
  // the array.
  return states[lane % kLanesPerHand];
}

}  // namespace

bool IsLeftHand(int lane) { return lane < kLanesPerHand; }

std::string_view FadeIn(int lane) { return On(lane, {"FadeIn_Left", "FadeIn_Mid", "FadeIn_Right"}); }

std::string_view Tap(int lane) { return On(lane, {"Tap_Left", "Tap", "Tap_Right"}); }

std::string_view HoldStart(int lane) { return On(lane, {"Hold_Start_Left", "Hold", "Hold_Start_Right"}); }

std::string_view HoldEnd(int lane) { return On(lane, {"Hold_End_Left", "Hold_End_Mid", "Hold_End_Right"}); }

std::string_view Drag(int lane, DRAG_DIRECTION direction) {
  if (direction == DRAG_DIRECTION::DRAG_RIGHT)
    return On(lane, {"Hold_Drag_LeftToMid", "Hold_Drag_MidToRight", ""});
  if (direction == DRAG_DIRECTION::DRAG_LEFT)
    return On(lane, {"", "Hold_Drag_MidToLeft", "Hold_Drag_RightToMid"});
  return {};
}

std::string_view Swipe(int lane, INPUT_STATUS direction) {
  if (direction == INPUT_STATUS::SWIPE_RIGHT) return On(lane, {"Swipe_LeftToMid", "Swipe_MidToRight", ""});
  if (direction == INPUT_STATUS::SWIPE_LEFT) return On(lane, {"", "Swipe_MidToLeft", "Swipe_RightToMid"});
  return {};
}

// A mighty swipe starts only at the edge it moves away from: lanes 0 and 3 to the right, lanes 2
// and 5 to the left.
std::string_view MightySwipe(int lane, INPUT_STATUS direction) {
  if (direction == INPUT_STATUS::SWIPE_RIGHT) return On(lane, {"Megaswipe_Right", "", ""});
  if (direction == INPUT_STATUS::SWIPE_LEFT) return On(lane, {"", "", "Megaswipe_Left"});
  return {};
}

}  // namespace zarvo::HandRules
