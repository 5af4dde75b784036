// Reports how far new players get.

#include "core/profile/ProfileMgr.h"
#include "flow/state/Game.h"
#include "flow/tutorial/StepSets.h"
#include "flow/tutorial/TutorialManager.h"
#include "services/telemetry/PavixModule.h"

namespace zarvo {
namespace {

using enum Define::TUTORIAL;
using enum Tracking::TutorialAction;

// STUDIO_POPUP_2 is reported under the progress value of STUDIO_2, while the other steps go out as
// themselves.
void Report(Tracking::TutorialAction action, Define::TUTORIAL step) {
  PavixModule::SendTutorialInteractionEvent(
      action, PavixModule::GetTutorialProgressTracking(step == STUDIO_POPUP_2 ? STUDIO_2 : step),
      PavixModule::GetTutorialTypeTracking(Game::Instance().IsDemoTutorial()));
}

// The popups whose showing and whose OK are both reported.
bool IsReportedPopup(Define::TUTORIAL step) {
  return IsOneOf(step, {INGAME_POPUP_INTRO, INGAME_POPUP_NOTE_COLOR, RESULT_POPUP_REWARD, STUDIO_POPUP,
                        SONG_POPUP, INGAME_POPUP_SPECIAL_MOVE, STUDIO_POPUP_2, CUSTOM_SM_POPUP,
                        ACHIVEMENT_POPUP_1, ARCHIVE_POPUP_1, STUDIO_REHEARSAL_POPUP});
}

}  // namespace

void TutorialManager::TrackEntering() {
  ProfileMgr& profile = ProfileMgr::Instance();
  // The profile keeps the furthest step entered, so one at or below it is not reported again. With
  // a mark of 20, entering step 12 returns here, before the flag below is set.
  if (profile.TutorialStateTracking() >= ToInt(tutorial)) return;
  if (IsReportedPopup(tutorial) || IsAutoCollect() || tutorial == COSTUME_TAP_PURCHASE) {
    isNeedTrackTutorialComplete = true;
    Report(TRACKING_TUTORIAL_ACTION_TUTORIAL_STARTED, tutorial);
  }
  // The mark also moves on for steps that report nothing.
  profile.TutorialStateTracking() = ToInt(tutorial);
  profile.SaveSetting();
}

void TutorialManager::TrackPopupRead() {
  // The exchange stands last so that the flag is spent at a popup and not by a call at another
  // step. A second call for the same popup then finds it false and sends nothing.
  if ((IsReportedPopup(tutorial) || tutorial == VENUE_POPUP) &&
      std::exchange(isNeedTrackTutorialComplete, false))
    TrackCompleted();
}

void TutorialManager::TrackCompleted() const {
  Report(TRACKING_TUTORIAL_ACTION_TUTORIAL_COMPLETED, tutorial);
}

}  // namespace zarvo
