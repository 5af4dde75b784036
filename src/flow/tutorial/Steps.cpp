// What each step sets up as it is entered.

#include <fmt/core.h>

#include "career/outfits/CostumeManager.h"
#include "core/catalogue/Catalogue.h"
#include "core/profile/ProfileMgr.h"
#include "core/text/Localization.h"
#include "flow/loading/LoadingManager.h"
#include "flow/state/Game.h"
#include "flow/state/GameEventMgr.h"
#include "flow/tutorial/PopupSteps.h"
#include "flow/tutorial/PopupTutorial.h"
#include "flow/tutorial/TutorialManager.h"
#include "performance/control/GameManager.h"
#include "performance/sound/SFXManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/screens/Popups.h"
#include "stage/timelines/AnimationTimelineManager.h"

namespace zarvo {
namespace {

using enum Define::TUTORIAL;
using Define::SFX;
using Define::TUTORIAL;
using Define::TUTORIAL_TYPE;
using Define::VIEW;

// The game opens at the band's height, and then goes back to its beginnings.
constexpr int kFestivalVenue = 4;
constexpr int kFestivalYear = 2002;
constexpr int kFirstYear = 1994;
constexpr std::string_view kStudioAmbience = "SFX/lic_mm_studio/m_lic_sfx_mm_studio_1994_amb";

constexpr std::string_view kAdvancedDifficultyId = "SD004";

constexpr float kCrowdFade = 1;
// The map makes its cards in its first frame.
constexpr float kCardDelay = 0.1f;

// For the year 2002 this gives the translated place followed by ", 2002".
std::string PlaceAndYear(std::string_view placeKey, int year) {
  return fmt::format("{}, {}", Localization::Instance().GetString(placeKey), year);
}

// A step that waits for a press on a hidden or disabled button could not be finished, so the
// costume steps ask this before they point.
bool CanPress(const Button& button) { return button.Object().IsActive() && button.interactable; }

void LoadConcert(int venue, std::string_view difficultyID, int songInVenue) {
  Game::Instance().SetStadiumIndex(venue);
  Game::Instance().SetSelectedSongDifficultyInfo(difficultyID, songInVenue, Define::GAME_MODE::EASY);
  LoadingManager::Instance().StartLoadingToEnterAP();
}

void LeavePerformanceFor(VIEW view) {
  GameEventMgr::SendEvent("ingame_to_waiting");
  LoadingManager::Instance().StartLoadingToExitAP(view);
}

}  // namespace

// Enters a step: the member changes first, because the set-ups below read it, and then the
// previous step's hand and raised object are put back. SetUpMenuStep may call this again to pass
// over a step, and preTutorial then holds the step passed over.
void TutorialManager::InitState(TUTORIAL state) {
  preTutorial = std::exchange(tutorial, state);
  HideHand();
  LowerObject();
  TrackEntering();

  // Each part ignores the steps it has no case for, and a step may use more than one.
  // INGAME_POPUP_NOTE_COLOR, for example, pauses the song here and then gets its popup.
  SetUpConcertStep();
  if (const PopupStep* popup = FindPopupStep(state))
    ShowPopup(popup->text, "STR_NEXT", popup->previous.has_value());
  SetUpMenuStep();
}

void TutorialManager::SetUpConcertStep() {
  SFXManager& sounds = *SFXManager::Instance();
  switch (tutorial) {
    case INGAME_SCENARIO_INTRO:
      rockBar->SetActive(false);
      ShowScenario(PlaceAndYear("STR_TEXAS", kFestivalYear), /*animText=*/true);
      return timerControl.SetDuration(2.5f);
    case INGAME_SCENARIO_FREE:
      HideScenario(/*fadeOut=*/true);
      sounds.FadeInBG(SFX::CROWD_BED, kCrowdFade, /*isLoop=*/true);
      sounds.FadeInCrowdCheer(kCrowdFade);
      return timerControl.SetDuration(3.5f);
    case INGAME_TAP:
      UpdateHandMotionTap();
      // Only the normal tutorial sets the game's state here; a replay leaves it as it is.
      if (Game::Instance().isDemoTutorial == TUTORIAL_TYPE::NORMAL_TUTORIAL)
        GameManager::Instance().SetState(Define::GAME_STATE::INIT);
      return ShowTextDelay("STR_TUT_TAP", 2);
    case INGAME_TAP_HOLD:
      UpdateHandMotionTapHold();
      return ShowTextDelay("STR_TUT_TAP_HOLD", 2);
    case INGAME_MIGHTY_SWIPE:
      UpdateHandMotionMegaSwipe();
      return ShowTextDelay("STR_TUT_SWIPE", 1);
    case INGAME_SWIPE:
      UpdateHandMotionSwipe();
      return ShowTextDelay("STR_TUT_SWIPE", 2);
    case INGAME_DRAG:
      UpdateHandMotionDrag();
      return ShowTextDelay("STR_TUT_DRAG", 2);
    case INGAME_USER_TAP:
    case INGAME_USER_TAP_HOLD:
    case INGAME_USER_MIGHTY_SWIPE:
    case INGAME_USER_SWIPE:
    case INGAME_USER_DRAG:
      ShowTextDelay("STR_TUT_KEEP_GOING", 1);
      return HideTextDelay(4);
    case INGAME_PRE_POPUP_NOTE_COLOR:
      return EndFirstSong();
    case INGAME_POPUP_NOTE_COLOR:
      sounds.StopAll();
      FadeInHandLeft();
      FadeInHandRight();
      return GameManager::Instance().OnPauseGameOnly();
    case INGAME_SCENARIO_END:
      return EndFirstConcert();
    case INGAME_PRE_POPUP_SPECIAL_MOVE:
      return timerControl.SetDuration(4);
    case INGAME_POPUP_SPECIAL_MOVE:
      // INGAME_SCENARIO_INTRO switches the bar off, so it has to be on again before it is
      // highlighted.
      rockBar->SetActive(true);
      SetHighlightObject(*rockBar);
      GameManager::Instance().OnPauseGameOnly();
      return onRockBarInit();
    case INGAME_POPUP_SPECIAL_MOVE_2:
      // InitState has just lowered the bar on the way in from the first page, so it must be raised
      // again.
      SetHighlightObject(*rockBar);
      return onRockBarFull();
    case INGAME_FREE:
      sounds.FadeVolumeOutBackGround(kCrowdFade, ProfileMgr::Instance().SoundEffects());
      onRockBarInit();
      GameManager::Instance().OnResumeGame();
      // The bar's order was already restored by LowerObject in InitState. What remains to be done
      // is to take away the light background.
      return UnSetHighlightObject(*rockBar);
    default:
      return;
  }
}

void TutorialManager::SetUpMenuStep() {
  switch (tutorial) {
    case RESULT_TAP_HOME:
      return UpdateHandUI(*btnResultHome, *handResultHome, UP);
    case STUDIO_1:
      HideScenario(/*fadeOut=*/false);
      HideButtonInStudio();
      SaveStep(STUDIO_1);
      return ProfileMgr::Instance().FetchCloudData();
    case STUDIO_POPUP:
      HideButtonInStudio();
      return btnStudioPlay->Object().SetActive(true);
    case STUDIO_TAP_PLAY:
      UpdateHandUI(*btnStudioPlay, *handStudioPlay, RIGHT);
      // The hand comes after 0.1 s, and ActiveHand then asks for the dark background. At 0.11 s
      // this withdraws it and the guard, while the hand stays; any sooner and ActiveHand would ask
      // for the darkness again.
      return HideHandBG(0.11f);
    case VENUE_TAP_TARGET:
    case VENUE_TAP_TARGET_2:
      // The steps that follow begin on the carousel's first page, wherever it was left.
      Game::Instance().mSongIndex = 0;
      // Kept in handDelay_, so that HideHand cancels it if the step is left within the delay. The
      // hand's own delay follows, which brings it out after about 0.2 s.
      handDelay_ = After(kCardDelay, [this] { UpdateHandObjectUIVenue(); });
      return;
    case SONG_TAP_FIRST_EASY:
      // Takes back what HighlightSongSelect raised. It must happen before the hand is set up, or
      // it would lower the easy button again.
      for (const SceneObject* button : listBtnSongMode) UnSetHighlightObject(*button);
      [[fallthrough]];
    case SONG_TAP_SECOND_EASY:
      return UpdateHandObjectUI(*btnSongModeEasy, *handSongModeEasy, UP);
    case SONG_TAP_ARROW:
      return UpdateHandUI(*btnSongArrow, *handSongArrow, UP);
    case STUDIO_POPUP_2:
      HideButtonInStudio();
      btnStudioShop->Object().SetActive(true);
      return btnStudioPlay->Object().SetActive(true);
    case STUDIO_TAP_COSTUME:
      return UpdateHandUI(*btnStudioShop, *handStudioShop, LEFT);
    case COSTUME_TAP_DORAL:
      // The screen ignores the button of the member that it already shows.
      if (CostumeManager::Instance().CharIndex() == Define::COSTUME_CHAR::DORAL)
        return InitState(COSTUME_TAP_NEXT);
      return UpdateHandUI(*btnCostumeDoral, *handCostumeDoral, RIGHT);
    case COSTUME_TAP_NEXT:
      // The skips can chain within one call: with DORAL already shown and this button disabled,
      // COSTUME_TAP_DORAL goes through COSTUME_TAP_NEXT straight to STUDIO_FREE.
      if (!CanPress(*btnCostumeNext)) return InitState(STUDIO_FREE);
      return UpdateHandUI(*btnCostumeNext, *handCostumeNext, UP);
    case COSTUME_TAP_PURCHASE:
      // The outfit may be too dear, locked or owned already.
      if (!CanPress(*btnCostumePurchase)) return InitState(STUDIO_FREE);
      return UpdateHandUI(*btnCostumePurchase, *handCostumePurchase, LEFT);
    case COSTUME_TAP_CONFIRM:
      return UpdateHandUI(*btnCostumeConfirm, *handCostumeConfirm, LEFT);
    case COSTUME_WAIT_ANIM:
      // The light background set here stays until COSTUME_POPUP_2 turns it off.
      timerControl.SetDuration(1.75f);
      return lightBG->SetActive(true);
    case COSTUME_POPUP_2:
      return lightBG->SetActive(false);
    case STUDIO_FREE:
      ShowButtonInStudio();
      SaveStep(STUDIO_FREE);
      return ProfileMgr::Instance().FetchCloudData();
    case DONE:
      SetHandsIdle();
      SaveStep(DONE);
      // DONE can also be entered away from the studio, and then its buttons are left alone.
      if (Game::Instance().GetViewState() == VIEW::MAIN_MENU) ShowButtonInStudio();
      return;
    default:
      return;
  }
}

// Silences the song and leaves three seconds before the timer runs out. The ambience is only
// loaded here; EndFirstConcert calls PlayMusic later.
void TutorialManager::EndFirstSong() {
  SFXManager& sounds = *SFXManager::Instance();
  SetHandsIdle();
  FadeOutAudio(0);
  // Without a timeline manager there is neither a cheer nor an ending to play, and the rest goes
  // on as usual.
  if (AnimationTimelineManager* timelines = AnimationTimelineManager::Instance()) {
    sounds.Play(SFX::CROWD_CHEER_END);
    timelines->EndSong();
  }
  GameManager::Instance().SetStateNone();
  timerControl.SetDuration(3);
  sounds.FadeOutBG();
  sounds.LoadClipMusic(kStudioAmbience);
}

// The song is still paused from the popups on note colours, so it is resumed before the state is
// cleared. A basic replay goes back to the settings after 1 s, while the first run shows the
// London caption and goes to the main menu after 2 s.
void TutorialManager::EndFirstConcert() {
  GameManager::Instance().OnResumeGame();
  GameManager::Instance().SetStateNone();
  if (Game::Instance().isDemoTutorial == TUTORIAL_TYPE::BASIC_TUTORIAL_REPLAY) {
    After(1, [this] { BackSetting(); });
    return;
  }
  ShowScenario(PlaceAndYear("STR_LONDON", kFirstYear) + "\n" +
                   Localization::Instance().GetString("STR_TUT_FLASHBACK3"),
               /*animText=*/true);
  After(2, [this] { BackMainMenu(); });
  SFXManager::Instance()->PlayMusic();
}

void TutorialManager::InitStateDelay(TUTORIAL state, float duration) {
  // Unscaled, because PopupTutorial may have set the time scale to 0, and a delay on the game's
  // clock would then never end.
  After(duration, [this, state] { InitState(state); }).SetUnscaled();
}

// Takes over a saved step without running its set-up. Outside the main menu nothing else happens.
// In it, START becomes STUDIO_1 in the profile as well as here, and leftovers of an earlier step
// are cleared.
void TutorialManager::AdoptStep(TUTORIAL saved) {
  tutorial = saved;
  if (Game::Instance().GetViewState() != VIEW::MAIN_MENU) return;
  // Only the boot can start the first concert.
  if (tutorial == START) tutorial = ProfileMgr::Instance().Tutorial() = STUDIO_1;
  ClearScreen();
  // Relies on the enum's order: the studio's buttons are shown from STUDIO_FREE onwards.
  if (tutorial >= STUDIO_FREE) ShowButtonInStudio();
}

void TutorialManager::LoadFirstConcert() { LoadConcert(kFestivalVenue, kTutorialDifficultyId, 0); }

// Starts only from DONE. The step is set directly and not saved, so the profile is not changed
// here by a replay. The type must be stored as well, since INGAME_TAP and EndFirstConcert choose
// their course by it.
void TutorialManager::StartReplay(TUTORIAL_TYPE type) {
  if (tutorial != DONE) return;
  const bool isBasic = type == TUTORIAL_TYPE::BASIC_TUTORIAL_REPLAY;
  tutorial = isBasic ? BASIC_LOADING : INGAME_PART_2;
  Game::Instance().isDemoTutorial = type;
  isBasic ? LoadFirstConcert() : LoadConcert(0, kAdvancedDifficultyId, 1);
}

void TutorialManager::SkipTutorial() {
  SkipTutorialFromPause();
  ShowButtonInStudio();
  rockBar->SetActive(true);
  SFXManager::Instance()->StopAll();
  // Both marks are set before SaveStep, which writes the whole profile and so stores them together
  // with the step.
  ProfileMgr::Instance().EnterCustom() = ProfileMgr::Instance().EnterSpecialMove() = true;
  SaveStep(DONE);
}

// Ends the tutorial in memory only; SkipTutorial adds the saving and the studio's buttons.
void TutorialManager::SkipTutorialFromPause() {
  Game::Instance().isDemoTutorial = TUTORIAL_TYPE::NORMAL_TUTORIAL;
  tutorial = DONE;
  ClearScreen();
}

void TutorialManager::ClearScreen() {
  // Pending delays go first, or one of them could bring back a hand or enter a step after the
  // screen is cleared.
  KillTweens();
  SetHandsIdle();
  HideText();
  HideScenario(/*fadeOut=*/false);
  HideHand();
  LowerObject();
  lightBG->SetActive(false);
  Popups::Hide(PopupTutorial::kName);
  // Hiding the popup by name does not go through PopupTutorial::Close, so the clock that the popup
  // stopped has to be started here.
  Time::SetScale(1);
}

void TutorialManager::BackMainMenu() { LeavePerformanceFor(VIEW::MAIN_MENU); }

void TutorialManager::BackSetting() { LeavePerformanceFor(VIEW::SETTING); }

// Among the set-ups only STUDIO_1, STUDIO_FREE and DONE call this, so the step in the profile can
// lag behind the current one.
void TutorialManager::SaveStep(TUTORIAL step) {
  ProfileMgr::Instance().Tutorial() = step;
  ProfileMgr::Instance().Save();
}

}  // namespace zarvo
