#pragma once

#include "career/wardrobe/FittingRoom.h"
#include "support/MenuScreenTest.h"

namespace zarvo {

// The game at its main menu, with the first three tours unlocked and a thousand coins.
class CareerScreensTest : public MenuScreenTest {
 protected:
  void SetUp() override {
    LaunchToMenu();
    UnlockVenues(3);
    Coins() = 1000;
    ProfileMgr::Instance().Save();
  }

  static int& Coins() { return ProfileMgr::Instance().Coin(); }
  static SceneObject& InRoom(std::string_view path) {
    return *Handle(FittingRoom::Instance().Object().Find(path));
  }
};

}  // namespace zarvo
