/*
 * Passes the profile's requests on to the game's singletons and keeps no state of its own. Cloud
 * traffic goes through CloudSaveLoadSystem, and LastCloudRead reports what the last load brought.
 * When the local and cloud careers conflict, a popup shows both, and its callbacks lead back into
 * ProfileMgr with the player's choice.
 */
#include "app/GameProfileHost.h"

#include "core/profile/ProfileMgr.h"
#include "flow/state/Game.h"
#include "flow/tutorial/TutorialManager.h"
#include "performance/sound/SFXManager.h"
#include "platform/ui/screens/Popups.h"
#include "services/cloud/CloudSaveLoadSystem.h"
#include "services/cloud/PopupSaveConflict.h"
#include "services/telemetry/PavixModule.h"

namespace zarvo {

bool GameProfileHost::CheckCOPPA(int age) const { return Game::CheckCOPPA(age); }

void GameProfileHost::OnLanguageSet() { Game::SetPublishingSDKLanguage(); }

void GameProfileHost::SetTutorialStep(Define::TUTORIAL step) {
  // Without a tutorial manager the step is dropped.
  if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->AdoptStep(step);
}

void GameProfileHost::CopyWearTimes(TrackingEquipItemTimeSpent& record) const {
  PavixModule::Instance().SaveEquipTimeSpentOnLocal(record);
}

ProfileHost::CloudRead GameProfileHost::LastCloudRead() const {
  // The cloud system must exist by the time the profile makes this call or one of the three below.
  const CloudSaveLoadSystem& cloud = *CloudSaveLoadSystem::Instance();
  return {cloud.IsReceivedDataFromCloud(), cloud.loadedData, cloud.GetSignedUserID()};
}

void GameProfileHost::LoadFromCloud() { CloudSaveLoadSystem::Instance()->LoadFromCloud(); }

void GameProfileHost::SaveToCloud(std::string_view envelope) {
  CloudSaveLoadSystem::Instance()->SaveToCloud(envelope);
}

void GameProfileHost::ResetIsReceivedDataFromCloud() {
  CloudSaveLoadSystem::Instance()->ResetIsReceivedDataFromCloud();
}

void GameProfileHost::ShowConflictPopup(const Profiles& local, const Profiles& cloud) {
  auto& popup = Popups::Show<PopupSaveConflict>(Define::POPUP_SAVE_CONFLICT);
  SFXManager::Instance()->Play(Define::SFX::UI_MESSAGE_POP_UP);
  popup.SetLocalTours(local.ToursUnlocked);
  popup.SetLocalCostumes(local.CostumesUnlocked);
  popup.SetLocalCoins(local.Coin);
  popup.SetCloudTours(cloud.ToursUnlocked);
  popup.SetCloudCostumes(cloud.CostumesUnlocked);
  popup.SetCloudCoins(cloud.Coin);
  // The callbacks capture neither profile. They ask ProfileMgr for the choice when they run, which
  // is after this method has returned.
  popup.SetCallBackLocal([] { ProfileMgr::Instance().ChooseLocalProfile(); });
  popup.SetCallBackCloud([] { ProfileMgr::Instance().ChooseCloudProfile(); });
}

void GameProfileHost::OnCloudProfileChosen() {
  Game& game = Game::Instance();
  // Only the main menu is refreshed here. The view is tested before the wait and not again after
  // it.
  if (game.GetViewState() != Define::VIEW::MAIN_MENU) return;
  game.After(Define::WAIT_FOR_SECOND, [&game] { game.UpdateInfoMainMenu(); });
}

void GameProfileHost::OnNewerCareer() {
  // The boot screen asks for it itself, and goes no further.
  if (Game::Instance().GetViewState() == Define::VIEW::INIT) return;
  Popups::Show(Define::POPUP_UPDATE);
}

}  // namespace zarvo
