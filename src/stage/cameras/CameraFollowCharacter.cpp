/*
 * Runs a small state machine that now and then cuts from the concert cameras to a shot of one
 * member. WaitingToPlay arms it; Update then waits, draws by chance, starts a shot, keeps it for
 * its duration and hands the picture back. STOP and NONE do nothing in Update, so after a shot it
 * rests until WaitingToPlay or FollowDoral is called. The character has to be set before Show is
 * given a camera, because Show aims the camera at him.
 */
#include "stage/cameras/CameraFollowCharacter.h"

#include "platform/engine/Random.h"
#include "platform/rig/VirtualCamera.h"
#include "stage/SongClock.h"
#include "stage/band/CharactersController.h"
#include "stage/cameras/CustomCameras.h"
#include "stage/cameras/NormalCameras.h"
#include "stage/moves/SpecialMoveCameras.h"
#include "stage/timelines/AnimationTimelineManager.h"

namespace zarvo {

using Member = Define::CHARACTERS;

void CameraFollowCharacter::WaitingToPlay() {
  isCheatingEndGameCamera = false;
  Enter(FOLLOWING_CAMERA::WAITING);
}

void CameraFollowCharacter::StopFollowingCamera() {
  Show(nullptr);
  Enter(FOLLOWING_CAMERA::STOP);
}

void CameraFollowCharacter::Reset() {
  StopFollowingCamera();
  // Cleared here because a set flag would keep IsBlocked true and hold up later shots.
  isCheatingEndGameCamera = false;
  Enter(FOLLOWING_CAMERA::NONE);
}

void CameraFollowCharacter::FollowDoral(float seconds) {
  durationToPlay = seconds;
  character = CharactersController::Instance()->GetCharacter(Member::DORAL_HESK);
  Show(cmDoralCamera);
  // Skips waiting and the IsBlocked test, so this shot starts even while others would be held
  // back.
  Enter(FOLLOWING_CAMERA::UPDATE);
}

bool CameraFollowCharacter::IsPlaying() const { return currCamera != nullptr; }

std::string CameraFollowCharacter::GetCurrentCameraName() const {
  return currCamera ? currCamera->Object().Name() : "";
}

void CameraFollowCharacter::Describe(Fields& fields) {
  fields.Required("cmCameraFrontCharacter", cmCameraFrontCharacter);
  fields.Required("cmCameraBackCharacter", cmCameraBackCharacter);
  fields.Required("cmDoralCamera", cmDoralCamera);
  fields.Required("cmTavoPianoCamera", cmTavoPianoCamera);
  fields("TIMING_TO_RANDOM", TIMING_TO_RANDOM);
  fields("TIMING_TO_PLAY", TIMING_TO_PLAY);
}

void CameraFollowCharacter::Update() {
  if (state == FOLLOWING_CAMERA::UPDATE) {
    KeepFollowing();
  } else if (state == FOLLOWING_CAMERA::WAITING && !IsBlocked()) {
    Wait();
  } else if (state == FOLLOWING_CAMERA::START && !IsBlocked()) {
    // A refused shot goes back to a full wait. The concert camera is stopped only once a shot is
    // really showing.
    if (!FollowCharacter(TIMING_TO_PLAY)) return Enter(FOLLOWING_CAMERA::WAITING);
    NormalCameras::Instance()->StopDynamicCamera();
    Enter(FOLLOWING_CAMERA::UPDATE);
  }
}

void CameraFollowCharacter::Enter(FOLLOWING_CAMERA next) {
  state = next;
  timingCounter = 0;
}

bool CameraFollowCharacter::IsBlocked() const {
  return isCheatingEndGameCamera || CharactersController::Instance()->IsEndSong() ||
         SpecialMoveCameras::Instance()->IsPlaying() || CustomCamerasManager::Instance()->IsPlaying();
}

void CameraFollowCharacter::Wait() {
  timingCounter += Time::Delta();
  if (timingCounter <= TIMING_TO_RANDOM) return;
  // A draw other than 1 restarts the timer, so with the default of 5 the next chance comes about
  // five seconds later.
  Enter(Global<Random>().Range(0, 2) == 1 ? FOLLOWING_CAMERA::START : FOLLOWING_CAMERA::WAITING);
}

bool CameraFollowCharacter::FollowCharacter(float seconds) {
  AnimationTimelineManager& timelines = *AnimationTimelineManager::Instance();
  const bool atPiano = timelines.IsTavoPlayingPiano(/*force=*/true);
  // The piano outranks the notes: while the vocalist plays it he is followed, even if another
  // member is busier.
  const Member member = atPiano ? Member::TAVO_VELMANE : BusiestMember();
  character = CharactersController::Instance()->GetCharacter(member);
  durationToPlay = seconds;

  if (atPiano) {
    Show(cmTavoPianoCamera);
  } else if (member == Member::DORAL_HESK) {
    // Tested before the look ahead to the piano, so a shot of the drummer is not refused because
    // of it.
    Show(cmDoralCamera);
  } else if (timelines.WillTavoPlayPiano(2 * TIMING_TO_PLAY)) {
    return false;
  } else {
    ShowFrontOrBack();
  }
  return true;
}

void CameraFollowCharacter::KeepFollowing() {
  timingCounter += Time::Delta();
  if (timingCounter <= durationToPlay) {
    // These two cameras are swapped as he turns round. While blocked, the present one stays but
    // its time still runs out.
    const bool walksWithHim = currCamera == cmCameraFrontCharacter || currCamera == cmCameraBackCharacter;
    if (walksWithHim && !IsBlocked()) ShowFrontOrBack();
    return;
  }

  // Comes before the hand-over, so the STOP entered here cannot overwrite a state that the next
  // camera's start may set.
  StopFollowingCamera();
  if (std::exchange(isCheatingEndGameCamera, false)) {
    NormalCameras::Instance()->PlayEndGameCamera();
  } else {
    HandBackToConcert();
  }
}

void CameraFollowCharacter::ShowFrontOrBack() {
  // A yaw of 180 selects the front camera and 350 the back one; -100 counts as 100 and gives the
  // front.
  Show(FacesAudience(character->Object().LocalEulerAngles().y) ? cmCameraFrontCharacter
                                                               : cmCameraBackCharacter);
}

void CameraFollowCharacter::Show(VirtualCamera* camera) {
  // The same camera is not switched off and on again, so choosing it anew each frame does not
  // interrupt the shot.
  if (currCamera && currCamera != camera) currCamera->Object().SetActive(false);
  currCamera = camera;
  if (!camera) return;
  camera->lookAt = camera->follow = &character->Object();
  camera->Object().SetActive(true);
}

}  // namespace zarvo
