// The loader's way out of a performance.

#include "core/Define.h"
#include "core/sprites/SpriteManager.h"
#include "flow/loading/LoadAssetBundles.h"
#include "flow/loading/LoadingManager.h"
#include "flow/loading/ViewLoading.h"
#include "flow/popups/MessagePopups.h"
#include "flow/state/Game.h"
#include "flow/state/GameEventMgr.h"
#include "performance/chart/GameData.h"
#include "performance/control/GameManager.h"
#include "performance/sound/SFXManager.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Templates.h"
#include "platform/ui/screens/Popups.h"

namespace zarvo {
namespace {

using Define::VIEW;

// Both rehearsal views return by the same event. A view that is not listed sends none.
constexpr std::pair<VIEW, std::string_view> kReturnEvents[] = {
    {VIEW::MAIN_MENU, "waiting_back_main_menu"},
    {VIEW::SETTING, "waiting_back_settings"},
    {VIEW::VENUE, "waiting_back_venue"},
    {VIEW::REHEARSAL, "waiting_back_rehearsal"},
    {VIEW::REHEARSAL_RESULT, "waiting_back_rehearsal"},
    {VIEW::SONG, "waiting_back_SelectSong"},
};

}  // namespace

void LoadingManager::StartLoadingToExitAP(VIEW toView) {
  // A request during another loading is dropped. TurnBack calls BeginExit directly, since it has
  // to break off a loading that is under way.
  if (!IsBusy()) BeginExit(toView);
}

void LoadingManager::BeginExit(VIEW toView) {
  Time::SetScale(1);
  loadingObj->HideProgessBar();
  backToView = toView;
  loadingState = LOADING_STATE::START_LOADING;
  loadingTo = LOADING_TO::EXIT_AP;
}

void LoadingManager::UpdateExit() {
  switch (loadingState) {
    case LOADING_STATE::START_LOADING:
      SFXManager::Instance()->StopBG();
      GameManager::Instance().ResetAndDestroyNotes();
      // Started once, as the state changes right after it. The next state only waits for the
      // routine's outcome.
      StartRoutine(DoResetDataAndUnloadStadium());
      loadingState = LOADING_STATE::UPDATE_PROGRESS;
      break;
    case LOADING_STATE::UPDATE_PROGRESS:
      // UnloadScene clears stadiumIsLoaded as its last step, so this waits for the venue to go and
      // the studio to be back.
      if (!stadiumIsLoaded) loadingState = LOADING_STATE::LOADING_FINISHED;
      break;
    case LOADING_STATE::LOADING_FINISHED:
      for (const auto& [view, event] : kReturnEvents) {
        if (view == backToView) GameEventMgr::SendEvent(event);
      }
      // Cleared as it is read, so that the next exit does not report the same failure again.
      if (std::exchange(hasFailed_, false))
        Popups::Show<PopupOK>(Define::POPUP_OK).SetTextContent("STR_LOADING_FAILED");
      ClearProgress();
      Game::Instance().ResetIngameMode();
      loadingState = LOADING_STATE::DONE;
      break;
    default:
      break;
  }
}

Routine LoadingManager::DoResetDataAndUnloadStadium() {
  co_await Seconds(Define::WAIT_FOR_SECOND);
  GameManager& performance = GameManager::Instance();
  performance.ResetData(/*isReplay=*/false);
  // A song left from its pause would otherwise judge touches behind the next loading screen.
  performance.SetStateNone();
  GameData::UnloadSong();

  Game& game = Game::Instance();
  // A negative index names no venue and would make the lookup in UnloadScene throw. That routine
  // waits a frame before it unloads, so the gameplay is deactivated first.
  if (game.mCurStadiumIndex >= 0) StartRoutine(UnloadScene());
  game.DeactiveGamePlay();
  SpriteManager::Instance().LoadStudioSprite();
}

Routine LoadingManager::UnloadScene() {
  co_await NextFrame();
  // The index must still name the venue that was entered, so ResetIngameMode runs only after this
  // routine is done.
  Scenes::Unload(Define::VENUE_SCENE.at(Game::Instance().mCurStadiumIndex));
  Scenes::Unload(COMMON_SCENE);
  // A load that failed at once has left the studio standing.
  Scenes::Unload(STUDIO_BAND_SCENE);
  co_await NextFrame();

  // These are the templates that BuildSongTimelines loaded for the song. The exchange empties the
  // list, so none is released twice.
  for (const std::string& path : std::exchange(preloadedTemplates_, {})) ReleaseTemplate(path);
  StartLoadStudioBand();
  while (!isStudioBandLoaded) co_await NextFrame();
  // The bundles are let go only after the venue's scenes are unloaded and the studio stands again.
  LoadAssetBundles::Instance().UnloadAllBundle();
  stadiumIsLoaded = false;
}

}  // namespace zarvo
