// The loader's way into a performance.

#include "core/Define.h"
#include "core/catalogue/Database.h"
#include "core/sprites/SpriteManager.h"
#include "flow/loading/LoadAssetBundles.h"
#include "flow/loading/LoadingManager.h"
#include "flow/loading/ViewLoading.h"
#include "flow/state/Game.h"
#include "flow/state/GameEventMgr.h"
#include "performance/chart/GameData.h"
#include "performance/control/GameManager.h"
#include "platform/base/Error.h"
#include "platform/device/Memory.h"
#include "platform/engine/Jobs.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Templates.h"
#include "stage/effects/BaseCamera.h"
#include "stage/timelines/AnimationTimelineManager.h"

namespace zarvo {
namespace {

// The scenes' progress is in thirds: the studio's going, the shared scene and the venue.
constexpr float kSceneSteps = 3;
constexpr float kBothScenesBuilt = 2.79f;

}  // namespace

void LoadingManager::StartLoadingToEnterAP() {
  if (IsBusy()) return;
  Game::Instance().SetGameInfo();
  loadingObj->ShowProgessBar();
  loadingState = LOADING_STATE::START_LOADING;
  loadingTo = LOADING_TO::TO_AP;
}

void LoadingManager::UpdateEnter() {
  switch (loadingState) {
    case LOADING_STATE::START_LOADING:
      Game::Instance().gamePlay->SetActive(true);
      LoadStadiumAndSong();
      loadingState = LOADING_STATE::UPDATE_PROGRESS;
      break;
    case LOADING_STATE::UPDATE_PROGRESS:
      if (loadingObj->Object().IsActive()) loadingObj->UpdateProgress(GetLoadingProgress());
      if (IsStadiumLoaded() && BaseCamera::Instance() && !canStartGame) StartRoutine(WarmUp());
      break;
    case LOADING_STATE::LOADING_FINISHED:
      StartPerformance();
      break;
    default:
      break;
  }
}

void LoadingManager::LoadStadiumAndSong() {
  SpriteManager::Instance().UnloadStudioSprite();
  GameEventMgr::SendEvent("LoadingEnterAP");
  ClearProgress();
  loadingObj->UpdateProgress(0);

  const Game& game = Game::Instance();
  const std::vector<SongsInVenues*> songs = Database::GetSongInVenues(game.venueID);
  const SongsInVenues* const* song = FindAt(songs, game.mSongIdxInStadium);
  if (!song) {
    Log::Error("The venue \"{}\" has no song number {}", game.venueID, game.mSongIdxInStadium);
    return FailLoading();
  }
  const std::vector<std::string>& stems = (*song)->audios;
  StartRoutine(
      LoadAssetBundles::Instance().LoadAudioAsync(stems, PreloadSong(stems), GameData::audioClipList()));
  StartRoutine(LoadScene());
}

std::string LoadingManager::PreloadSong(std::span<const std::string> audiosOfSong) {
  GameData::audioClipList().assign(audiosOfSong.size(), nullptr);
  for (const std::string& stem : audiosOfSong) {
    if (stem == Define::NULL_VALUE) continue;
    for (std::string_view code : Define::SONG_NAME) {
      if (Contains(stem, code)) return ToLower(code);
    }
  }
  return {};
}

Routine LoadingManager::LoadScene() {
  co_await NextFrame();
  if (mAsyncStudioAdditive && mAsyncStudioAdditive->IsDone()) {
    Scenes::Unload(STUDIO_BAND_SCENE);
    co_await NextFrame();
    SetSceneProgress(1 / kSceneSteps);
    co_await Seconds(Define::SECOND_PER_FRAME);
  }

  // The venue first, since the shared scene may need what its call mounts.
  const std::string venue = ToLower(Define::VENUE_SCENE.at(Game::Instance().mCurStadiumIndex));
  mAsyncAdditive = LoadAssetBundles::Instance().LoadVenueBundle(venue);
  if (!mAsyncAdditive) co_return FailLoading();
  mAsyncCommonAdditive = Scenes::LoadInBackground(COMMON_SCENE, /*holdActivation=*/true);

  while (true) {
    // A held load ends only by failing.
    if (mAsyncAdditive->IsDone() || mAsyncCommonAdditive->IsDone()) co_return FailLoading();
    const float percent = mAsyncAdditive->Progress() + 1 + mAsyncCommonAdditive->Progress();
    if (percent > kBothScenesBuilt) break;
    SetSceneProgress(percent / kSceneSteps);
    co_await NextFrame();
  }

  SetSceneProgress(1);
  mAsyncCommonAdditive->AllowActivation();
  mAsyncAdditive->AllowActivation();
  stadiumIsLoaded = true;
  const double ready = Time::Now() + Define::WAIT_FOR_SECOND;
  // The scenes are activated at the start of the next frame.
  co_await NextFrame();
  const auto timelinesBuilt = std::make_shared<bool>(false);
  BuildSongTimelines(timelinesBuilt);
  while (Time::Now() < ready || !*timelinesBuilt) co_await NextFrame();
  scenesAreReady = true;
}

// The band's timelines for the song are built on the loading thread, so that the performance only
// copies them when it starts.
void LoadingManager::BuildSongTimelines(std::shared_ptr<bool> built) {
  const AnimationTimelineManager* timelines = AnimationTimelineManager::Instance();
  if (!timelines) {
    *built = true;
    return;
  }
  preloadedTemplates_ = timelines->SongTemplates();
  const auto build = [paths = preloadedTemplates_] {
    for (const std::string& path : paths) {
      try {
        LoadTemplate(path);
      } catch (const ContentError&) {
        // The performance tells of it when it tries again.
      }
    }
  };
  Jobs::Run(build, [built = std::move(built)] { *built = true; });
}

// Every effect is drawn once behind the loading screen, so that none stalls its first frame in the song.
Routine LoadingManager::WarmUp() {
  canStartGame = true;
  CollectMemory();
  GameManager::Instance().PreloadIngameParticles();
  co_await Seconds(Define::WAIT_FOR_SECOND);
  GameManager::Instance().StopAllIngameParticles();
  loadingState = LOADING_STATE::LOADING_FINISHED;
  canStartGame = false;
}

void LoadingManager::StartPerformance() {
  try {
    Game::Instance().StartGamePlay();
  } catch (const ContentError& error) {
    Log::Error("{}", error.what());
    return FailLoading();
  }
  ActiveViewIngame();
  loadingState = LOADING_STATE::DONE;
}

void LoadingManager::ActiveViewIngame() { GameEventMgr::SendEvent(Define::GotoAP); }

void LoadingManager::TurnBack() {
  StopAllRoutines();
  for (const auto& load : {mAsyncCommonAdditive, mAsyncAdditive}) {
    if (load) load->Cancel();
  }
  canStartGame = false;
  // Whatever has arrived goes the way of a whole venue.
  stadiumIsLoaded = true;
  BeginExit(Define::VIEW::MAIN_MENU);
}

}  // namespace zarvo
