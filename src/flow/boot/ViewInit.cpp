/*
 * Brings the game from the splash to the studio or the first concert as a state machine. SetState
 * runs a state's entry work and chains on where nothing has to be waited for, while Update polls
 * the states that wait. A player who has not passed the age gate is sent to another screen by an
 * event, and the chain begins again when this one is enabled next. Remote settings are fetched
 * alongside and may arrive at any point, so they are applied at once or kept until the profile is
 * ready.
 */
#include "flow/boot/ViewInit.h"

#include "career/achievements/AchievementManager.h"
#include "core/catalogue/Database.h"
#include "core/define/Sheets.h"
#include "core/profile/ProfileMgr.h"
#include "core/sprites/SpriteManager.h"
#include "core/text/Localization.h"
#include "flow/boot/ForcedUpdate.h"
#include "flow/boot/ViewParental_Info.h"
#include "flow/loading/LoadingManager.h"
#include "flow/popups/AndroidToast.h"
#include "flow/state/Game.h"
#include "flow/state/GameEventMgr.h"
#include "flow/tutorial/TutorialManager.h"
#include "performance/score/ScoreManager.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Device.h"
#include "platform/device/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/outside/Attribution.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/screens/Popups.h"
#include "platform/ui/screens/Screens.h"
#include "services/cloud/CloudSaveLoadSystem.h"
#include "services/graphics/GameOptions.h"
#include "services/telemetry/PavixModule.h"
#include "services/telemetry/TrackingManager.h"

namespace zarvo {
namespace {

using enum ViewInit::INIT_STATE;

constexpr std::string_view LOADING_AUDIO_PATH = "SFX/Loading/";
constexpr std::string_view LOADING_SONG_NAME[] = {
    "FUSE_LOADING_01", "FUSE_LOADING_02", "RUST_LOADING", "GRVL_LOADING", "VLVT_LOADING",
    "BRNC_LOADING",    "VANE_LOADING",    "ELEV_LOADING", "MIRR_LOADING", "MTCH_LOADING",
};
constexpr float kJingleFadeSeconds = 0.4f;
constexpr float kInventoryDelay = 2;
constexpr float kProgressPerFrame = 0.02f;

void InitLanguage() {
  AchievementManager::Instance().InitAchievementRequementsReward();
  ProfileMgr::Instance().InitSettings();
  ProfileMgr::Instance().InitAgeGate();
  Localization::Instance().Init();
  Game::Instance().InitSoundSetting();
}

// Both conditions count: a player who has agreed may still owe the confirmation of the parents'
// notice.
bool IsPastAgeGate() { return ProfileMgr::Instance().IsAgreed() && !ViewParental_Info::IsDue(); }

}  // namespace

// mState is written before the entry work, and a nested call writes it again, so it ends as the
// last state of the chain. Code placed after a nested SetState would run with the later state
// already in force.
void ViewInit::SetState(INIT_STATE state) {
  mState = state;
  switch (state) {
    case LOAD_AUDIO:
      LoadAudio();
      return SetState(INIT_LANGUAGE);
    case INIT_LANGUAGE:
      InitLanguage();
      return SetState(INIT_TRACKING);
    case INIT_TRACKING:
      // The SDK starts here only for a player who agreed earlier. The chain stops at this state,
      // and the next Update takes it on.
      if (ProfileMgr::Instance().IsAgreed()) Game::InitPublishingSDK();
      return;
    case AGE_GATE:
      return IsPastAgeGate() ? SetState(INIT_DATA) : EnterAgeGate();
    case INIT_DATA:
      return EnterInitData();
    case LOAD_STUDIO_BAND:
      // The bar stands still until this state; nothing before it moves the progress.
      isUpdateProgress = true;
      SpriteManager::Instance().LoadStudioSprite();
      return LoadingManager::Instance().StartLoadStudioBand();
    case STUDIO:
      EnterStudio();
      return SetState(FINISHED);
    case TUTORIAL:
      TutorialManager::LoadFirstConcert();
      return UnloadInit();
    case FINISHED:
      TrackingManager::Instance().TrackLoadingTime();
      return UnloadInit();
    default:
      return;
  }
}

void ViewInit::LoadAudio() {
  // Each showing draws a jingle anew. The name is appended to the folder, so RUST_LOADING gives
  // "SFX/Loading/RUST_LOADING". The clip is only set here, and EnterInitData plays it.
  const std::string_view name = LOADING_SONG_NAME[Global<Random>().Index(std::size(LOADING_SONG_NAME))];
  audioSource->SetVolume(1);
  audioSource->SetClip(Resources::TryLoad<AudioClip>(std::string(LOADING_AUDIO_PATH).append(name)));
}

void ViewInit::EnterAgeGate() {
  using enum Tracking::InventoryTrigger;
  // Not agreed means the age gate itself; agreed but still here means that only the parents'
  // notice is due. The delayed event captures this value, since the player may agree before the
  // two seconds are over.
  const bool isFresh = !ProfileMgr::Instance().IsAgreed();
  if (isFresh) Game::Instance().IsFirstlaunch() = true;
  After(kInventoryDelay, [isFresh] {
    ProfileMgr& profile = ProfileMgr::Instance();
    PavixModule::SendInventoryStatusEvent(
        PavixModule::GetLanguageTracking(profile.Language()), profile.Coin(),
        isFresh ? TRACKING_INVENTORY_TRIGGER_FRESH_INSTALL : TRACKING_INVENTORY_TRIGGER_GAME_LAUNCH);
  });
  GameEventMgr::SendEvent(isFresh ? "goto_age_gate" : "goto_parent_info");
}

void ViewInit::EnterInitData() {
  // Attribution is started only for a player who is not underage, so the age has to be known
  // before this state.
  if (Game::IsNotUnderageUser(ProfileMgr::Instance().Age())) {
    Attribution::Start();
    if (ProfileMgr::Instance().IsTrackAttribution()) SendAttributionEvent();
  }
  // The delay is counted from here, so time spent at the age gate does not shorten the splash.
  timeControl = 0;
  if (!Game::Instance().m_IsInitData) {
    CloudSaveLoadSystem::Instance()->Load();
    Database::LoadData();
    GameOptions::LoadProfiles();
  }
  audioSource->Play();
}

bool ViewInit::UpdateInitData() {
  const bool hasProfile = Game::Instance().m_IsInitData;
  timeControl += Time::Delta();
  // The login is waited for only once the profile exists. On the first pass after three seconds
  // hasProfile is false, so InitProfile runs; if a conflict keeps the state for further frames,
  // those also wait for a login in progress.
  if (timeControl < TIME_DELAY || (hasProfile && CloudSaveLoadSystem::Instance()->isLoginProcessing()))
    return false;

  if (!hasProfile) InitProfile();
  // Checked after InitProfile, which may have just set forceUpdateVersion from the remote values.
  // Update has no case for UPDATE_NEW_VERSION, so the splash stays behind the popup.
  if (IsUpdateNewVersion()) {
    SetState(UPDATE_NEW_VERSION);
    return false;
  }

  ProfileMgr& profile = ProfileMgr::Instance();
  profile.ShowPopupConflict();
  // Until the conflict is solved the state stays, and the next frame comes through here again. A
  // player at the start of the tutorial skips the studio and goes to the first concert.
  if (profile.isSolveConflict) {
    SetState(TutorialManager::Tutorial() == Define::TUTORIAL::START ? TUTORIAL : LOAD_STUDIO_BAND);
  }
  return true;
}

void ViewInit::InitProfile() {
  ProfileMgr::Instance().Init();
  Game::Instance().m_IsInitData = true;
  // Settings that came before the profile was ready are applied now, over the catalogue that
  // EnterInitData has loaded. The exchange makes sure that this happens once for each arrival.
  if (std::exchange(isNeedToOverrideRemoteConfig, false)) {
    OverrideAllRemoteConfig();
    ScoreManager::Instance()->Init();
  }
  SpriteManager::Instance().LoadRewardSprite();
}

void ViewInit::EnterStudio() {
  percentProgress = 1;
  ProfileMgr& profile = ProfileMgr::Instance();
  // The permission is asked for once, and not before the tutorial has reached STUDIO_2. The saved
  // flag keeps later launches from asking again.
  if (!profile.IsRequestLocalPush() && TutorialManager::Tutorial() >= Define::TUTORIAL::STUDIO_2) {
    Game::Instance().RequestLocalPushPermission();
    profile.IsRequestLocalPush() = true;
    profile.SaveAgeGate();
  }
  GameEventMgr::SendEvent("goto_mainmenu");
  TrackingManager::Instance().TrackStartGame();
}

void ViewInit::SendAttributionEvent() {
  // Without a connection the flag stays set, so a later launch tries again. It is cleared and
  // saved only after the event has been handed over.
  if (Game::IsNoInternet()) return;
  Attribution::TrackEvent(ZARVO_ATTRIBUTION_TOKEN);
  ProfileMgr::Instance().IsTrackAttribution() = false;
  ProfileMgr::Instance().SaveSetting();
}

void ViewInit::ApplyRemoteSettings(RemoteValues::Answer response) {
  if (!response.succeeded) return;
  Log::Info("Remote settings: {}", EnumName(response.origin));
  // Values from any other origin are not activated, and forceUpdateVersion keeps what it had,
  // "0.0.0" at first.
  if (response.origin != RemoteValues::Origin::Remote) {
    return Log::Info("No settings loaded this session; using default values.");
  }
  RemoteValues::Settings().Activate();
  // With the profile ready the tables are loaded and can be overridden at once. Before that, the
  // flag leaves the work to InitProfile.
  if (Game::Instance().m_IsInitData) return OverrideAllRemoteConfig();
  isNeedToOverrideRemoteConfig = true;
}

void ViewInit::OverrideAllRemoteConfig() {
  const RemoteValues& values = RemoteValues::Settings();
  Database::OverrideDataCostume(values.GetString(Define::COSTUME_CONFIG_SHEET));
  Database::OverrideDataSpecialMove(values.GetString(Define::SPECIALMOVE_SHEET));
  Database::OverrideDataConcertVenue(values.GetString(Define::CONCERTVENUE_SHEET));
  for (std::string_view sheet :
       {Define::SONGDIFFICULTY_CONFIG_SHEET_1, Define::SONGDIFFICULTY_CONFIG_SHEET_2}) {
    Database::OverrideDataSongDifficulty(values.GetString(sheet), sheet);
  }
  ScoreManager::Instance()->SetRockMeterConfig(values.GetString(Define::ROCKMETER_SHEET));
  forceUpdateVersion = values.GetString("ForceUpdateVersion");
}

bool ViewInit::IsUpdateNewVersion() const {
  const std::string android = RemoteValues::Settings().GetString("ForceUpdateVersionAndroid");
  if (!MustUpdate(Device::Version(), forceUpdateVersion, android) &&
      !ProfileMgr::Instance().NeedsNewerBuild())
    return false;
  Popups::Show(Define::POPUP_UPDATE);
  return true;
}

void ViewInit::UpdateProgress() {
  // The step is per frame and does not measure the loading: from 0 the bar is full after about 50
  // frames. EnterStudio sets 1, and the step added in the same frame is cut off by the minimum.
  percentProgress += kProgressPerFrame;
  fillProgressBar->amount = std::min(percentProgress, 1.0f);
}

void ViewInit::UnloadInit() {
  // Both ends, the studio and the tutorial, come through here, but the way to the age gate does
  // not, so the source is still there when the splash starts over.
  Animate(kJingleFadeSeconds, [this](float progress) {
    audioSource->SetVolume(1 - progress);
  }).OnComplete([this] { audioSource->Object().Destroy(); });
}

void ViewInit::Describe(Fields& fields) {
  fields.Required("audioSource", audioSource);
  fields.Required("fillProgressBar", fillProgressBar);
}

void ViewInit::Awake() {
  RemoteValues::Settings().Fetch(*this,
                                 [this](RemoteValues::Answer response) { ApplyRemoteSettings(response); });
}

void ViewInit::OnEnable() {
  Game& game = Game::Instance();
  game.SetViewState(Define::VIEW::INIT);
  SetState(LOAD_AUDIO);
  // SetState has stopped at INIT_TRACKING by now, so this is cleared in time for EnterInitData,
  // which then loads the data afresh.
  game.m_IsInitData = false;
}

void ViewInit::Start() { PavixModule::Instance().ResetLoadingTimeSpent(); }

void ViewInit::Update() {
  switch (mState) {
    case INIT_TRACKING:
      SetState(INIT_UI_GRAPH);
      break;
    case INIT_UI_GRAPH:
      // The age gate may change the screen by an event, so the screens have to be ready first.
      if (Screens::IsReady()) SetState(AGE_GATE);
      break;
    case AGE_GATE:
      if (IsPastAgeGate()) SetState(INIT_DATA);
      break;
    case INIT_DATA:
      // While the splash is held, the return also skips the Escape key below.
      if (!UpdateInitData()) return;
      break;
    case LOAD_STUDIO_BAND:
      if (LoadingManager::Instance().IsStudioBandLoaded()) SetState(STUDIO);
      break;
    default:
      break;
  }
  if (Input::KeyDown(Key::Escape)) AndroidToast::ShowCannotBack();
  if (isUpdateProgress) UpdateProgress();
}

}  // namespace zarvo
