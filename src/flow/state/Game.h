#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/define/Flow.h"
#include "core/define/Performance.h"
#include "core/runtime/Timer.h"
#include "flow/state/KidRules.h"
#include "platform/scene/Component.h"

namespace zarvo {

class Camera;
class DisableTouch;
class ViewMainMenu;
class ViewVenue;
struct ItemSprites;
struct SongInfo;
struct Sprite;
namespace PublishingSDK {
enum class GameLanguage;
}

// The state of the application: what the player has chosen, which screen is up and in what mode. It
// lives in the base scene for the whole run.
class Game final : public Component {
 public:
  // Throws std::logic_error when no loaded scene has one.
  static Game& Instance();

  Game();
  ~Game() override;
  void Describe(Fields& fields) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The choice. SetStadiumIndex throws std::out_of_range for a venue that the catalogue lacks.
  void SetStadiumIndex(int stadiumIndex);
  void SetSelectedSongDifficultyInfo(std::string_view ID, int songIdxInStadium, Define::GAME_MODE mode);
  int GetCurrStadiumIndex() const { return mCurStadiumIndex; }
  const std::string& GetSongDifficultyID() const { return mCurSongDiffID; }
  int GetSongDifficultyIndex() const { return mCurSongDiffIndex; }
  int GetSongIndexInStadium() const { return mSongIdxInStadium; }
  void SetGameMode(Define::GAME_MODE mode) { gameMode = mode; }
  Define::GAME_MODE GetGameMode() const { return gameMode; }
  std::string& VenueID() { return venueID; }
  int& SongIndex() { return mSongIndex; }
  std::string& ArchiveFactID() { return archiveFactID; }

  // Makes the chosen difficulty's song GameData's current one. These three throw ContentError.
  void SetGameInfo();
  void LoadGameData();
  // Chooses the difficulty at that position and reads its chart; with `isLoadSong` it may be another song's.
  void LoadNextGameData(int index, bool isLoadSong);
  SongInfo& GetSongInfo() { return *songInfo; }
  // The text key of the song's name.
  const std::string& GetCurrentSongName() const;
  std::string GetTextSongName() const;
  std::string GetTextGameMode() const;
  Asset<Sprite> GetSpriteRehearsal(std::string_view difficultyID) const;

  // Starts the performance, once its scenes and stems are loaded. Throws ContentError.
  void StartGamePlay();
  void DeactiveGamePlay();
  void ActiveStudioCamera(bool value);
  void SetActiveGamView(bool isActive);

  // Every screen calls this when it is enabled.
  void SetViewState(Define::VIEW state);
  Define::VIEW GetViewState() const { return viewState; }
  Define::VIEW GetPreViewState() const { return preViewState; }
  void BackPreViewState() { std::swap(viewState, preViewState); }
  void SetIngameMode(Define::INGAME_MODE mode) { ingameMode = mode; }
  Define::INGAME_MODE GetIngameMode() const { return ingameMode; }
  void ResetIngameMode() { ingameMode = Define::INGAME_MODE::NONE; }
  Define::TUTORIAL_TYPE& IsDemoTutorial() { return isDemoTutorial; }
  bool& IsFirstlaunch() { return isFirstlaunch; }
  bool IsFirstEnterStudio() const { return firstEnterStudio; }
  void UpdateFirstEnterStudio(bool value = false) { firstEnterStudio = value; }
  void InterruptGame(bool value) { isInterrupted = value; }
  bool IsInterruptGame() const { return isInterrupted; }

  void DisableTouch(bool hasLoadingIcon);
  void EnableTouch();
  bool IsDisablingTouch() const;
  bool HasAnyTouchOnBlank() const;
  // Takes the splash off the screen for good.
  void DestroyObjInit();
  void RegisterPN(int index);
  void UpdateInfoMainMenu();
  void VenueTourVideoFinished();

  // Gives the mixer the volumes of the settings.
  void InitSoundSetting();
  static bool IsNoInternet();
  // Shows the page in a popup, or a message when the device is offline.
  static void OpenWebView(std::string_view link);
  static PublishingSDK::GameLanguage GetPublishingSDKLanguage();
  static void SetPublishingSDKLanguage();
  // Starts the publishing SDK for the player's age and language, unless it is running.
  static void InitPublishingSDK();
  // Sets the reminders anew.
  void AddAllNotifications();
  // Counts towards the next attempt to start the publishing SDK, and gives true when that is due. It
  // stands still while the device is offline or the age gate has not been accepted.
  bool StepSdkRetry(float seconds);
  bool CanShowAds() const { return timerCanShowAds.IsDone(); }
  void ResetShowAdsTimer() { timerCanShowAds.Reset(); }
  void OnUserSignout();
  // This platform asks for no permission to remind, and a failed download reports itself.
  void RequestLocalPushPermission() {}
  Routine RequestAuthorization() { co_await NextFrame(); }
  void OnDLCError(Define::DLC_ERROR_TYPE) {}

  // Asks an adult who has just done well for a rating: twice at most, and three days apart.
  void OpenPopupRating();
  static bool IsFinish3Days();

  // The device's country, or "US" when that is unknown, and the kid rules there.
  static std::string GetCountryCode();
  static bool IsApplyKidRuleCOPPA_CCPA(int age) { return Here().IsApplyKidRuleCOPPA_CCPA(age); }
  static bool IsApplyKidRuleOFT(int age) { return Here().IsApplyKidRuleOFT(age); }
  static bool IsApplyKidRuleGDPR(int age) { return Here().IsApplyKidRuleGDPR(age); }
  static bool IsApplyKidRule_RotW(int age) { return Here().IsApplyKidRule_RotW(age); }
  static bool IsApplyKidRuleRussian(int age) { return Here().IsApplyKidRuleRussian(age); }
  static bool IsApplyKidRule(int age) { return Here().IsApplyKidRule(age); }
  static bool IsNotUnderageUser(int age) { return Here().IsNotUnderageUser(age); }
  static bool CheckCOPPA(int age) { return Here().CheckCOPPA(age); }

  int mCurStadiumIndex = -1;
  std::string venueID;
  int mSongIdxInStadium = 0;
  std::string mCurSongDiffID = "SD001";
  int mCurSongDiffIndex = -1;
  Define::GAME_MODE gameMode = Define::GAME_MODE::EASY;
  int mSongIndex = 0;         // where the song carousel stands
  std::string archiveFactID;  // the fact opened last

  Define::VIEW viewState = Define::VIEW::NONE;
  Define::VIEW preViewState = Define::VIEW::NONE;
  Define::INGAME_MODE ingameMode = Define::INGAME_MODE::NONE;
  Define::TUTORIAL_TYPE isDemoTutorial = Define::TUTORIAL_TYPE::NORMAL_TUTORIAL;

  bool m_IsInitData = false;            // the catalogue and the profile are ready
  bool isFirstlaunch = false;           // the age gate had not been accepted at the start
  bool firstEnterStudio = true;         // the studio's entrance has not been played in this run
  float fadeDuration = 0;               // seconds in which the main menu's buttons next fade in
  bool isCheckShowRatingPopup = false;  // a result has earned the rating popup
  bool isShowRatingPopup = false;       // it was opened

  Handle<SceneObject> gamePlay;  // holds all that belongs to a performance
  Asset<ItemSprites> spritesVenue;

 private:
  static KidRules Here() { return KidRules(GetCountryCode()); }
  void FillSongInfo();

  Handle<SceneObject> gameView;
  Handle<Camera> studioCamera;
  Handle<Camera> gameCamera;
  Handle<zarvo::DisableTouch> disableTouch;
  Handle<SceneObject> objInit;
  Handle<ViewMainMenu> viewMainMenu;
  Handle<ViewVenue> viewVenue;
  Asset<ItemSprites> rehearsalSprites;

  std::unique_ptr<SongInfo> songInfo;
  Timer timerInitSDK;
  Timer timerCanShowAds;
  bool isInterrupted = false;
};

}  // namespace zarvo
