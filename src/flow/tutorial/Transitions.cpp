// How each step is left: by a timer, a checkpoint of the chart, a popup's button or a screen.

#include "core/profile/ProfileMgr.h"
#include "flow/state/Game.h"
#include "flow/tutorial/PopupSteps.h"
#include "flow/tutorial/TutorialManager.h"
#include "performance/control/GameManager.h"
#include "performance/sound/SFXManager.h"

namespace zarvo {
namespace {

using enum Define::TUTORIAL;
using Define::TUTORIAL;
using Define::TUTORIAL_TYPE;
using Define::VIEW;

// A step that waits for UpdateState, on one screen or on any.
struct Awaited {
  TUTORIAL step;
  TUTORIAL next;
  std::optional<VIEW> view = {};
};

// UpdateState takes the first row that fits, so a row with a screen must stand above the row for
// any screen of the same step. START in the main menu leads to STUDIO_1 and elsewhere to
// INGAME_SCENARIO_INTRO; with the rows swapped, the first could not be reached.
constexpr Awaited kAwaited[] = {
    // The first concert could not be loaded.
    {START, STUDIO_1, VIEW::MAIN_MENU},
    {START, INGAME_SCENARIO_INTRO},
    {INGAME_SCENARIO_INTRO, INGAME_POPUP_INTRO},
    {BASIC_LOADING, INGAME_TAP},
    {INGAME_SCENARIO_END, STUDIO_1},
    {STUDIO_1, STUDIO_1, VIEW::MAIN_MENU},
    {STUDIO_TAP_PLAY, VENUE_TAP_TARGET, VIEW::VENUE},
    {VENUE_TAP_TARGET, SONG_POPUP, VIEW::SONG},
    {SONG_TAP_FIRST_EASY, INGAME_LOADING_1},
    // Nor could the second or the third: the way to it is shown again.
    {INGAME_LOADING_1, STUDIO_1, VIEW::MAIN_MENU},
    {INGAME_PART_2, STUDIO_FREE, VIEW::MAIN_MENU},
    {INGAME_LOADING_1, INGAME_PRE_POPUP_SPECIAL_MOVE},
    {INGAME_FREE, RESULT_POPUP_REWARD, VIEW::RESULT},
    {STUDIO_TAP_COSTUME, COSTUME_POPUP},
    {COSTUME_TAP_DORAL, COSTUME_TAP_NEXT},
    {COSTUME_TAP_NEXT, COSTUME_TAP_PURCHASE},
    {COSTUME_TAP_PURCHASE, COSTUME_TAP_CONFIRM},
    {COSTUME_TAP_CONFIRM, COSTUME_WAIT_ANIM},
    {COSTUME_POPUP_2, STUDIO_FREE},
    {STUDIO_FREE, VENUE_TAP_TARGET_2, VIEW::VENUE},
    {VENUE_TAP_TARGET_2, SONG_TAP_ARROW, VIEW::SONG},
    {SONG_TAP_ARROW, SONG_TAP_SECOND_EASY},
    {SONG_TAP_SECOND_EASY, INGAME_PART_2},
    {INGAME_PART_2, INGAME_SWIPE},
    {INGAME_FREE_2, DONE},
};

// Relies on the order in which the steps are declared: a step inserted between two others changes
// where timers and checkpoints lead.
TUTORIAL Following(TUTORIAL step) { return static_cast<TUTORIAL>(ToInt(step) + 1); }

}  // namespace

void TutorialManager::UpdateState() {
  const VIEW view = Game::Instance().GetViewState();
  // A replay is over when the player is back in the menus.
  if (Game::Instance().isDemoTutorial != TUTORIAL_TYPE::NORMAL_TUTORIAL &&
      (tutorial == INGAME_SCENARIO_END || tutorial == INGAME_FREE_2 || view == VIEW::MAIN_MENU)) {
    // Leaves before the table is read, so that a replay at INGAME_SCENARIO_END does not go on to
    // STUDIO_1 as the real tutorial does.
    return SkipTutorialFromPause();
  }
  // Here the step is saved without InitState. UpdateStateStudio opens the popup once the main menu
  // is the view, and accepts either of these two steps.
  if (tutorial == RESULT_TAP_HOME || tutorial == STUDIO_2) {
    HideHand();
    HideButtonInStudio();
    return SaveStep(STUDIO_2);
  }
  // This step has no popup whose OK could report it. The report reads `tutorial`, so it must come
  // before InitState.
  if (tutorial == COSTUME_TAP_PURCHASE) TrackCompleted();
  for (const Awaited& awaited : kAwaited) {
    // A row without a screen is compared with the current view itself and so fits. Returning at
    // once keeps the new step from being matched against later rows in the same call.
    if (awaited.step == tutorial && awaited.view.value_or(view) == view) return InitState(awaited.next);
  }
}

void TutorialManager::UpdateStateStudio() {
  if (Game::Instance().GetViewState() != VIEW::MAIN_MENU) return;
  if (tutorial == RESULT_TAP_HOME || tutorial == STUDIO_2) return InitState(STUDIO_POPUP_2);
  if (tutorial == STUDIO_1) InitState(STUDIO_POPUP);
}

void TutorialManager::OnOkPopup() {
  // Must come first, since the cases below change the step that is reported.
  TrackPopupRead();
  ProfileMgr& profile = ProfileMgr::Instance();
  switch (tutorial) {
    case CUSTOM_POPUP:
      return EndFirstVisit(preTutorial, profile.EnterCustom());
    case CUSTOM_SM_POPUP:
      return EndFirstVisit(preTutorial, profile.EnterSpecialMove());
    case STUDIO_REHEARSAL_POPUP:
      return EndFirstVisit(preTutorial, profile.EnterRehearsal());
    // A visit of two pages returns to preTutorial2, which VisitFirst sets before the first page
    // opens.
    case ACHIVEMENT_POPUP_2:
      return EndFirstVisit(preTutorial2, profile.EnterAchivement());
    case ARCHIVE_POPUP_2:
      return EndFirstVisit(preTutorial2, profile.EnterArchive());
    default:
      // At a step that has no popup, the call changes nothing.
      if (const PopupStep* popup = FindPopupStep(tutorial)) InitState(*popup->next);
  }
}

bool TutorialManager::OnBackPopup() {
  const std::optional<TUTORIAL> lastPage = LastPageOfFirstVisit(tutorial);
  if (!lastPage) return false;
  // Reports the page that the player is really on, before the step jumps to the last page. Back on
  // ACHIVEMENT_POPUP_1 reports that page, and the second call, inside OnOkPopup, finds the flag
  // already spent.
  TrackPopupRead();
  tutorial = *lastPage;
  OnOkPopup();
  return true;
}

void TutorialManager::OnPrevPopup() {
  if (const PopupStep* popup = FindPopupStep(tutorial); popup && popup->previous) InitState(*popup->previous);
}

void TutorialManager::SetEnterCustom() { VisitFirst(ProfileMgr::Instance().EnterCustom(), CUSTOM_POPUP); }

void TutorialManager::SetEnterSpecialMove() {
  VisitFirst(ProfileMgr::Instance().EnterSpecialMove(), CUSTOM_SM_POPUP);
}

void TutorialManager::SetEnterRehearsal() {
  VisitFirst(ProfileMgr::Instance().EnterRehearsal(), STUDIO_REHEARSAL_POPUP);
}

void TutorialManager::SetEnterAchivement() {
  VisitFirst(ProfileMgr::Instance().EnterAchivement(), ACHIVEMENT_POPUP_1);
}

void TutorialManager::SetEnterArchive() {
  VisitFirst(ProfileMgr::Instance().EnterArchive(), ARCHIVE_POPUP_1);
}

void TutorialManager::VisitFirst(bool hasVisited, TUTORIAL popup) {
  // A popup on top of a popup would lose the step to go back to.
  if (hasVisited || FindPopupStep(tutorial)) return;
  // InitState moves `tutorial` on to the popup, so the step to return to has to be kept before it.
  preTutorial2 = tutorial;
  InitState(popup);
}

// Puts the step back without InitState, so its setup does not run a second time. The flag is a
// reference into the profile and must be set before the save to be part of it.
void TutorialManager::EndFirstVisit(TUTORIAL back, bool& hasVisited) {
  tutorial = back;
  hasVisited = true;
  ProfileMgr::Instance().Save();
}

void TutorialManager::UpdateTimer() {
  timerControl.Update(Time::Delta());
  if (!timerControl.JustFinished()) return;
  // A timer that runs out at a step not listed here leads nowhere.
  switch (tutorial) {
    case INGAME_SCENARIO_INTRO:
      SFXManager::Instance()->PlayBackGround(Define::SFX::CROWD_BED, /*isLoop=*/false);
      [[fallthrough]];
    case INGAME_SCENARIO_FREE:
    case INGAME_PRE_POPUP_NOTE_COLOR:
    case INGAME_PRE_POPUP_SPECIAL_MOVE:
    case COSTUME_WAIT_ANIM:
      return InitState(Following(tutorial));
    default:
      return;
  }
}

void TutorialManager::UpdateCheckpoints() {
  // IsNextState takes a time off the list when it succeeds, so it is asked last. Asked at another
  // step, it would use up a checkpoint that a later step waits for.
  if (!(IsAutoCollect() || IsKeepGoingState()) || !IsNextState()) return;
  // Only demonstrations report their end here, and they do so before the step changes.
  if (IsAutoCollect()) TrackCompleted();
  InitState(Following(tutorial));
}

// The next time is at the back, so the backup list must be filled with the latest time first. A
// checkpoint at 12.5 still waits when the vocal track is at 12.5 and passes just after. One call
// removes at most one time, so two that were passed together take two calls.
bool TutorialManager::IsNextState() {
  const GameManager& performance = GameManager::Instance();
  if (performance.IsGamePaused() || performance.GetState() != Define::GAME_STATE::INGAME ||
      listTimeState.empty() ||
      listTimeState.back() >= performance.GetTimeAudio(ToInt(Define::AUDIOS_INDEX::VOCAL))) {
    return false;
  }
  listTimeState.pop_back();
  return true;
}

}  // namespace zarvo
