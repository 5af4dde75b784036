/*
 * Lets a script tap a button by name, and lists the buttons and popups that it can see. The tap
 * goes in as a finger at the button's place.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "drive/lines/Lines.h"
#include "platform/device/Input.h"
#include "platform/device/Screen.h"
#include "platform/ui/controls/Pointers.h"
#include "platform/ui/screens/Popups.h"

namespace zarvo {
namespace {

// The first id above those of a script's own fingers.
constexpr int kTapFinger = 100;

nlohmann::json TappableNames() {
  nlohmann::json names = nlohmann::json::array();
  for (const TapSpot& spot : Pointers::TapSpots()) {
    if (!spot.covered) names.push_back(spot.name);
  }
  return names;
}

// Names may repeat, so a covered spot does not end the search. It only decides the wording of the
// error.
Vec2 PixelOf(std::string_view name) {
  bool covered = false;
  for (const TapSpot& spot : Pointers::TapSpots()) {
    if (spot.name == name && !spot.covered) return spot.pixel;
    covered |= spot.name == name;
  }
  throw DriveError(fmt::format("{} is {}; the buttons are {}", name,
                               covered ? "covered" : "hidden or switched off", TappableNames().dump()));
}

}  // namespace

void AddUiLines(Driver& driver) {
  driver.AddLine("tap", [&](Words& words) {
    // Fingers take positions as a share of the screen: pixel 640 of 1280 is 0.5. An unknown name
    // throws before the finger goes down.
    Global<Input>().PressFinger(kTapFinger, PixelOf(words.Rest()) / Screen::Size());
    driver.Frame();
    Global<Input>().ReleaseFinger(kTapFinger);
    driver.Frame();
  });

  driver.AddField("buttons", TappableNames);
  driver.AddField("popups", [] { return nlohmann::json(Popups::VisibleNames()); });
}

}  // namespace zarvo
