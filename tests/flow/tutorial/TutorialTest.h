#pragma once

#include "flow/tutorial/TutorialManager.h"
#include "support/MenuScreenTest.h"

namespace zarvo {

// A player who does what the tutorial asks, with the buttons that are in reach.
class TutorialTest : public MenuScreenTest {
 protected:
  static int Step() { return ToInt(TutorialManager::Tutorial()); }

  void LaunchAsNewPlayer() {
    Launch();
    Play("until view AGE_GATE 1\ntype 30\ntap Agree\nuntil tutorial 0 10");
  }

  // With a profile that was saved at that step, after the first song.
  void LaunchAt(Define::TUTORIAL step) {
    LaunchToMenu();
    UnlockVenues(1);
    ProfileMgr::Instance().Tutorial() = step;
    ProfileMgr::Instance().Save();
    LaunchToMenu();
  }

  // Taps whatever leads on, until `isThere`. That is asked in every frame, so that it misses no step.
  void FollowUntil(const std::function<bool()>& isThere) {
    constexpr double kPause = 0.5;
    constexpr double kPatience = 900;
    for (double waited = 0; !driver->WaitUntil(isThere, kPause); waited += kPause) {
      if (waited > kPatience) throw DriveError("stuck at " + driver->State().dump());
      TapWhatLeadsOn();
    }
  }

  void FollowTo(int step) {
    FollowUntil([step] { return Step() == step; });
  }

 private:
  void TapWhatLeadsOn() {
    const std::map<int, std::vector<std::string>> kAsked = {
        {16, {"Home"}},  {19, {"Tour"}}, {21, {"CV001"}}, {24, {"Easy"}},    {32, {"Band"}},
        {34, {"Doral"}}, {35, {"Next"}}, {36, {"Buy"}},   {37, {"Confirm"}}, {46, {"Back", "Tour"}},
        {47, {"CV001"}}, {48, {"Next"}}, {49, {"Easy"}}};
    std::vector<std::string> wanted = {"No", "Continue", "Resume", "Restart"};
    if (const auto asked = kAsked.find(Step()); asked != kAsked.end())
      wanted.insert(wanted.end(), asked->second.begin(), asked->second.end());

    const std::vector<std::string> buttons = State("buttons");
    const auto found = std::ranges::find_first_of(wanted, buttons);
    if (found != wanted.end()) Play("tap " + *found);
  }
};

}  // namespace zarvo
