/*
 * Plays the camera shot for entering the studio and times the door, the greeting and the
 * advertisement envelope to it. PlayCinematic chooses among three shots, and Update then follows
 * the running one through UpdateDoor until the door closes and firstEnterStudio is cleared. The
 * envelope goes through FlyEnvelopeIn, a tap seen by UpdateEnvelope, and OnShowAds, with touch
 * disabled from the first of these.
 */
#include "stage/studio/StudioCameras.h"

#include "core/profile/ProfileMgr.h"
#include "flow/state/Game.h"
#include "flow/tutorial/TutorialManager.h"
#include "performance/sound/SFXManager.h"
#include "platform/anim/Animator.h"
#include "services/sdk/PublishingSDKManager.h"
#include "stage/cameras/DynamicCamera.h"
#include "stage/studio/StudioManager.h"

namespace zarvo {
namespace {

using Define::SFX;

constexpr std::string_view openTheDoor = "OpenTheDoor";
constexpr std::string_view closeTheDoor = "CloseTheDoor";
constexpr std::string_view envelope_Fly = "envelope_Fly";
constexpr std::string_view envelope_Open = "envelope_Open";

// Seconds over which the main menu's buttons fade in.
constexpr float kFadeAfterDoor = 5;
constexpr float kFadeAfterReturn = 1;

bool IsRatingPopupDue() {
  // Asking is allowed while the counter is at zero, or once IsFinish3Days holds;
  // isCheckShowRatingPopup must be set as well.
  const bool mayAsk = ProfileMgr::Instance().CounterPopupRating() == 0 || Game::IsFinish3Days();
  return mayAsk && Game::Instance().isCheckShowRatingPopup;
}

}  // namespace

void StudioCameras::PlayCinematic() {
  Game& game = Game::Instance();
  if (ProfileMgr::Instance().FirstEnterStudioInfirstLaunch()) {
    ShowAlone(*firstLaunchCinematic);
    StudioManager::Instance()->PlayVeryFirstSegmentMM();
  } else if (game.firstEnterStudio) {
    game.fadeDuration = kFadeAfterDoor;
    ShowAlone(*firstCinematic);
    SFXManager::Instance()->Play(SFX::DOOR_OPEN);
  } else {
    game.fadeDuration = kFadeAfterReturn;
    PlaySecondCinematic();
  }
  SFXManager::Instance()->Play(SFX::STUDIO_AMB_BED_LOOP, /*loop=*/true);
}

void StudioCameras::StopCinematic() {
  // Both flags depend on which shot is playing, so they have to be settled before the loop below
  // stops the shots.
  if (firstLaunchCinematic->IsPlaying()) ProfileMgr::Instance().FirstEnterStudioInfirstLaunch() = false;
  if (firstLaunchCinematic->IsPlaying() || firstCinematic->IsPlaying())
    Game::Instance().firstEnterStudio = false;
  for (DynamicCamera* shot : {firstLaunchCinematic, firstCinematic, secondCinematic}) shot->MyStop();
}

void StudioCameras::StopSFX_Loop() { SFXManager::Instance()->StopSoundPlayers(); }

void StudioCameras::OnShowAds() {
  envelope->Object().SetActive(false);
  // FlyEnvelopeIn has disabled touch. If no advertisement comes up, it has to be given back here,
  // or the player would be stuck.
  if (!PublishingSDKManager::Instance()->ShowAds()) Game::Instance().EnableTouch();
}

void StudioCameras::Describe(Fields& fields) {
  fields.Required("doorAnimator", doorAnimator);
  fields.Required("envelope", envelope);
  fields.Required("firstLaunchCinematic", firstLaunchCinematic);
  fields.Required("firstCinematic", firstCinematic);
  fields.Required("secondCinematic", secondCinematic);
  fields("timeToOpenTheDoorFirstLaunch", timeToOpenTheDoorFirstLaunch);
  fields("timeToEnterFirstLaunch", timeToEnterFirstLaunch);
  fields("timeToOpenTheDoor", timeToOpenTheDoor);
  fields("timeToEnter", timeToEnter);
}

void StudioCameras::Awake() {
  SceneSingleton::Awake();
  // The envelope must start hidden, because PlaySecondCinematic takes an active one as still
  // waiting to be opened.
  envelope->Object().SetActive(false);
}

void StudioCameras::Update() {
  Game& game = Game::Instance();
  if (game.firstEnterStudio && game.GetViewState() == Define::VIEW::MAIN_MENU) {
    if (firstLaunchCinematic->IsPlaying()) {
      if (UpdateDoor(*firstLaunchCinematic, timeToOpenTheDoorFirstLaunch, timeToEnterFirstLaunch)) {
        ProfileMgr::Instance().FirstEnterStudioInfirstLaunch() = false;
      }
    } else if (firstCinematic->IsPlaying()) {
      UpdateDoor(*firstCinematic, timeToOpenTheDoor, timeToEnter);
    }
  }
  // The tutorial speaks once the door has closed.
  if (TutorialManager* tutorial = TutorialManager::Instance(); tutorial && !game.firstEnterStudio)
    tutorial->UpdateStateStudio();
  UpdateEnvelope();
}

void StudioCameras::ShowAlone(DynamicCamera& shot) const {
  // Hides all three, the wanted one included, so the caller need not know which was on view.
  for (DynamicCamera* other : {firstLaunchCinematic, firstCinematic, secondCinematic}) other->Hide();
  shot.Show();
}

void StudioCameras::PlaySecondCinematic() {
  Game& game = Game::Instance();
  StudioManager::Instance()->RandomSegment();
  ShowAlone(*secondCinematic);
  // The menu may be refreshed under an envelope, which holds the touch blocker until it is opened.
  if (envelope->Object().IsActiveSelf()) return;

  // Every condition must hold, and the tutorial must have reached STUDIO_2, before an envelope is
  // offered.
  useAds = PublishingSDKManager::Instance()->IsIncentivizedAdAvailable() && game.CanShowAds() &&
           !game.isShowRatingPopup && TutorialManager::Tutorial() >= Define::TUTORIAL::STUDIO_2;
  if (!useAds) return;
  game.ResetShowAdsTimer();
  FlyEnvelopeIn();
  SFXManager::Instance()->Play(SFX::ENVELOPE_RECEIVE);
}

// Called each frame while the shot plays, with flags that let each event happen once. If the door
// opens at 4 seconds in a shot of 9, the greeting comes after 4.75 and the door closes past 8.9.
// True is returned only on the frame that closes the door.
bool StudioCameras::UpdateDoor(const DynamicCamera& shot, float timeToOpen, float timeToEnterRoom) {
  constexpr float kHelloAfterOpening = 0.75f;
  const float time = shot.CurrentTime();
  const float left = shot.Duration() - time;
  if (!isEnter && time > timeToEnterRoom) {
    isEnter = true;
    SFXManager::Instance()->Play(SFX::STUDIO_ENTER);
  }
  if (!isOpenTheDoor && time >= timeToOpen) {
    isOpenTheDoor = true;
    doorAnimator->Play(openTheDoor);
  }
  if (!isOpenTheDoor) return false;

  if (!wasHello && time > timeToOpen + kHelloAfterOpening) {
    wasHello = true;
    StudioManager::Instance()->TrigerHelloAnim();
    return false;
  }
  // Acts a little before the end, since Update calls this only while the shot is still playing.
  if (left >= 0.1f) return false;
  Game::Instance().firstEnterStudio = false;
  if (useAds) FlyEnvelopeIn();
  isOpenTheDoor = false;
  doorAnimator->Play(closeTheDoor);
  return true;
}

void StudioCameras::FlyEnvelopeIn() {
  Game::Instance().DisableTouch(/*hasLoadingIcon=*/false);
  envelope->Object().SetActive(true);
  envelope->Play(envelope_Fly);
  // Opening waits for the length of the flight, so that the envelope has arrived before a tap can
  // count.
  After(envelope->Length(envelope_Fly), [this] { CanOpenEnvelope(); });
}

void StudioCameras::UpdateEnvelope() {
  // A tap does nothing while the rating popup is due, so the two do not compete for it.
  if (!useAds || !canOpenEnvelope || !Game::Instance().HasAnyTouchOnBlank() || IsRatingPopupDue()) return;
  // Cleared at once, so that a second tap during the opening cannot schedule OnShowAds again.
  canOpenEnvelope = false;
  envelope->Play(envelope_Open);
  After(envelope->Length(envelope_Open), [this] { OnShowAds(); });
  SFXManager::Instance()->Play(SFX::ENVELOPE_OPEN);
}

}  // namespace zarvo
