#pragma once

#include <string_view>

#include "core/define/Performance.h"

// The state of a demonstration hand for each gesture. Each hand has three of the six lanes. An empty
// name means that the hand has no such gesture there.
namespace zarvo::HandRules {

bool IsLeftHand(int lane);

std::string_view FadeIn(int lane);
std::string_view Tap(int lane);
std::string_view HoldStart(int lane);
std::string_view HoldEnd(int lane);
std::string_view Drag(int lane, Define::DRAG_DIRECTION direction);
std::string_view Swipe(int lane, Define::INPUT_STATUS direction);
std::string_view MightySwipe(int lane, Define::INPUT_STATUS direction);

}  // namespace zarvo::HandRules
