/*
 * Carries out the buttons of the debug menu, which the template reaches through the names given in
 * Expose. The switches live in Define and the coins in ProfileMgr, so this view keeps no state but
 * its two labels. Any handler that flips a switch must call ShowSwitches afterwards, or its label
 * goes stale.
 */
#include "flow/menu/ViewCheat.h"

#include <algorithm>

#include "core/define/Switches.h"
#include "core/profile/ProfileMgr.h"
#include "flow/state/Game.h"
#include "flow/state/GameEventMgr.h"
#include "platform/device/Application.h"
#include "platform/device/Memory.h"
#include "platform/engine/Log.h"
#include "platform/ui/graphics/Text.h"
#include "services/cloud/CloudSaveLoadSystem.h"
#include "services/console/Omnivar.h"

namespace zarvo {
namespace {

constexpr int kCoinStep = 1000;

}  // namespace

void ViewCheat::OnClickDebugInfo() {
  if (!Define::ENABLE_CHEAT()) return;
  // The accessor gives a reference, so this flips the shared switch itself.
  Define::IsShowDebugInfo() = !Define::IsShowDebugInfo();
  ShowSwitches();
}

void ViewCheat::OnClickAddCoin() {
  if (Define::ENABLE_CHEAT())
    ProfileMgr::Instance().Coin() = Define::CareerSum(ProfileMgr::Instance().Coin(), kCoinStep);
}

// Stops at zero: 600 coins less 1000 would be -400, and become 0.
void ViewCheat::OnClickSubCoin() {
  // The player never owes coins.
  if (Define::ENABLE_CHEAT())
    ProfileMgr::Instance().Coin() = std::max(0, ProfileMgr::Instance().Coin() - kCoinStep);
}

void ViewCheat::EnableAutoplay() {
  if (!Define::ENABLE_CHEAT()) return;
  Define::ENABLE_AUTOPLAY() = !Define::ENABLE_AUTOPLAY();
  ShowSwitches();
}

void ViewCheat::UnlockAllSong() { ProfileMgr::Instance().UnlockAllSong(); }

void ViewCheat::EnableTutorial() {
  ProfileMgr::Instance().EnableTutorial();
  // Saved at once, because the next line ends the game.
  ProfileMgr::Instance().Save();
  Application::Quit();
}

void ViewCheat::DeleteCloudSave() { CloudSaveLoadSystem::Instance()->DeleteFromCloud(); }

void ViewCheat::OnClickOmnivar() {
  // Does nothing when no console is found in the scene.
  if (Omnivar* console = FindComponent<Omnivar>()) console->SetActive(!console->IsActive());
}

void ViewCheat::RegisterPN(int index) { Game::Instance().RegisterPN(index); }

void ViewCheat::OnClickGC() { CollectMemory(); }

void ViewCheat::ExitMenu() {
  // The time scale tells which menu this one was opened from: at 1 the game is running normally,
  // so it goes back to the main menu; any other value is taken to mean a paused performance.
  if (Time::Scale() == 1) return GameEventMgr::SendEvent("back_to_main_menu");
  Log::Info("Back from the debug menu to the pause menu");
  GameEventMgr::SendEvent("back_to_ingame_menu");
}

// Each label names what the next tap will do, not the present state.
void ViewCheat::ShowSwitches() const {
  showHideDebugInfoText->SetText(Define::IsShowDebugInfo() ? "Hide debug info" : "Show debug info");
  autoplayText->SetText(Define::ENABLE_AUTOPLAY() ? "Disable Autoplay" : "Enable Autoplay");
}

void ViewCheat::Describe(Fields& fields) {
  fields.Required("showHideDebugInfoText", showHideDebugInfoText);
  fields.Required("autoplayText", autoplayText);
}

// These strings are the names that handlers are looked up by, so renaming one here breaks the
// buttons that use it.
void ViewCheat::Expose(Actions& actions) {
  actions("OnClickDebugInfo", &ViewCheat::OnClickDebugInfo);
  actions("OnClickAddCoin", &ViewCheat::OnClickAddCoin);
  actions("OnClickSubCoin", &ViewCheat::OnClickSubCoin);
  actions("EnableAutoplay", &ViewCheat::EnableAutoplay);
  actions("UnlockAllSong", &ViewCheat::UnlockAllSong);
  actions("EnableTutorial", &ViewCheat::EnableTutorial);
  actions("DeleteCloudSave", &ViewCheat::DeleteCloudSave);
  actions("OnClickOmnivar", &ViewCheat::OnClickOmnivar);
  actions("RegisterPN", &ViewCheat::RegisterPN);
  actions("OnClickGC", &ViewCheat::OnClickGC);
  actions("ExitMenu", &ViewCheat::ExitMenu);
}

void ViewCheat::Start() {
  // Without the debug switch the labels keep the text of their template.
  if (Define::ENABLE_CHEAT()) ShowSwitches();
}

}  // namespace zarvo
