/*
 * Offers the current view, the tutorial's progress and the profile's coins and discs as state
 * fields. Each is read when asked for, not when it is added here.
 */
#include <nlohmann/json.hpp>

#include "core/profile/ProfileMgr.h"
#include "drive/Driver.h"
#include "drive/lines/Lines.h"
#include "flow/state/Game.h"
#include "flow/tutorial/TutorialManager.h"

namespace zarvo {

void AddCareerLines(Driver& driver) {
  driver.AddField("view", [] { return EnumName(Game::Instance().GetViewState()); });
  driver.AddField("tutorial", [] { return static_cast<int>(TutorialManager::Tutorial()); });
  driver.AddField("coins", [] { return ProfileMgr::Instance().Coin(); });
  driver.AddField("discs", [] { return ProfileMgr::Instance().Disc(); });
}

}  // namespace zarvo
