#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/define/Flow.h"
#include "core/runtime/Singleton.h"

namespace zarvo {

class SceneLoad;
class ViewLoading;

// Moves the game between its two worlds: the studio behind the menus, and a venue with a song. A start
// that comes while it is on its way is ignored. See docs/flow.md.
class LoadingManager final : public Singleton<LoadingManager> {
 public:
  static constexpr std::string_view COMMON_SCENE = "CommonVenue";
  static constexpr std::string_view STUDIO_BAND_SCENE = "Studio_New";

  enum class LOADING_STATE { NONE, START_LOADING, UPDATE_PROGRESS, LOADING_FINISHED, DONE };
  enum class LOADING_TO { NONE, TO_AP, EXIT_AP };

  // Loads the venue, song and difficulty that are set on Game, and starts the performance.
  void StartLoadingToEnterAP();
  // The caller brings up the loading screen.
  void StartLoadingToExitAP(Define::VIEW toView);
  void StartUnloadCurrentStadium(Define::VIEW toView) { backToView = toView; }
  void StartLoadStudioBand();
  // Gives up the performance that is being loaded: the player gets the main menu and a message.
  void FailLoading() { hasFailed_ = true; }

  bool IsBusy() const { return loadingState != LOADING_STATE::NONE && loadingState != LOADING_STATE::DONE; }
  bool IsStudioBandLoaded() const { return isStudioBandLoaded; }
  bool IsStadiumLoaded() const { return GetLoadingProgress() >= 1 && audiosAreReady && scenesAreReady; }
  float GetLoadingProgress() const { return (audioLoadProgress + sceneLoadProgress) / 2; }
  void SetAudiosProgress(float value) { audioLoadProgress = std::clamp(value, 0.0f, 1.0f); }
  void SetSceneProgress(float value) { sceneLoadProgress = std::clamp(value, 0.0f, 1.0f); }
  void UpdateLoadingAudiosStatus(bool ready) { audiosAreReady = ready; }
  bool GetLoadingAudiosStatus() const { return audiosAreReady; }

  // Gives each stem an empty slot in GameData's clips, and names the song's bundle; empty for none.
  static std::string PreloadSong(std::span<const std::string> audiosOfSong);
  static void ActiveViewIngame();
  // The screen graph hides the loading screen.
  void HideLoading() {}

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  // Entering.cpp
  void UpdateEnter();
  void LoadStadiumAndSong();
  Routine LoadScene();
  void BuildSongTimelines(std::shared_ptr<bool> built);
  Routine WarmUp();
  void StartPerformance();
  void TurnBack();

  // Leaving.cpp
  void BeginExit(Define::VIEW toView);
  void UpdateExit();
  Routine DoResetDataAndUnloadStadium();
  Routine UnloadScene();

  Routine LoadStudioBand();
  void ClearProgress();

  Handle<ViewLoading> loadingObj;

  LOADING_STATE loadingState = LOADING_STATE::NONE;
  LOADING_TO loadingTo = LOADING_TO::NONE;
  Define::VIEW backToView = Define::VIEW::NONE;

  // The last loads of the shared scene, the venue and the studio.
  std::shared_ptr<SceneLoad> mAsyncCommonAdditive, mAsyncAdditive, mAsyncStudioAdditive;
  // Templates built for the performance, which leaving it releases if it has not.
  std::vector<std::string> preloadedTemplates_;
  float audioLoadProgress = 0;
  float sceneLoadProgress = 0;
  bool audiosAreReady = false;
  bool scenesAreReady = false;
  bool stadiumIsLoaded = false;
  bool isStudioBandLoaded = false;
  bool canStartGame = false;  // the warm-up is running
  bool hasFailed_ = false;
};

}  // namespace zarvo
