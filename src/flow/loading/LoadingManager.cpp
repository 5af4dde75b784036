/*
 * Runs the loader's clock: StartLoadStudioBand works in a routine of its own, while Update moves a
 * performance load or exit on by one step a frame. loadingTo picks the direction and loadingState
 * says how far it has come. Enabling and disabling both clear the progress, so no load starts with
 * the figures of the last.
 */
#include "flow/loading/LoadingManager.h"

#include "core/Define.h"
#include "flow/loading/ViewLoading.h"
#include "platform/scene/Scenes.h"

namespace zarvo {

void LoadingManager::StartLoadStudioBand() {
  isStudioBandLoaded = false;
  StartRoutine(LoadStudioBand());
}

// A studio that cannot be built is logged and counts as loaded: the menus work without it.
Routine LoadingManager::LoadStudioBand() {
  co_await NextFrame();
  mAsyncStudioAdditive = Scenes::LoadInBackground(STUDIO_BAND_SCENE, /*holdActivation=*/true);
  while (mAsyncStudioAdditive->Progress() < SceneLoad::kBuilt) co_await NextFrame();
  // Activation was held so that the scene could build in the background; without this call it
  // would never appear.
  mAsyncStudioAdditive->AllowActivation();
  co_await Seconds(Define::WAIT_FOR_SECOND);
  isStudioBandLoaded = true;
}

void LoadingManager::ClearProgress() {
  audioLoadProgress = sceneLoadProgress = 0;
  audiosAreReady = scenesAreReady = false;
}

void LoadingManager::Describe(Fields& fields) { fields.Required("loadingObj", loadingObj); }

void LoadingManager::OnEnable() {
  canStartGame = false;
  loadingState = LOADING_STATE::NONE;
  loadingTo = LOADING_TO::NONE;
  ClearProgress();
  if (loadingObj) loadingObj->UpdateProgress(0);
}

void LoadingManager::Update() {
  // Tested first, so a finished trip is cleared before either direction can run again.
  if (loadingState == LOADING_STATE::DONE) {
    loadingState = LOADING_STATE::NONE;
    loadingTo = LOADING_TO::NONE;
  } else if (loadingTo == LOADING_TO::TO_AP) {
    hasFailed_ ? TurnBack() : UpdateEnter();
  } else if (loadingTo == LOADING_TO::EXIT_AP) {
    UpdateExit();
  }
}

void LoadingManager::OnDisable() {
  canStartGame = false;
  ClearProgress();
}

}  // namespace zarvo
