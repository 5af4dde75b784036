/*
 * Runs a special move as a state machine: while the song is in play, Update calls Step once a
 * frame, which does the work of one state and returns the next. ChooseMove and StartMove settle
 * the performer, the camera and the branch to take, then the orbit and the waypoint flight move
 * the main camera directly. The closing stage waits for PostSpecialMove to set the state from
 * outside. Elapsed counts song time from startTime, which serves the transition shots and the move
 * in turn, so both must set it afresh when they begin.
 */
#include "stage/moves/SpecialMoveCameras.h"

#include <fmt/core.h>

#include "performance/control/GameManager.h"
#include "platform/engine/Random.h"
#include "platform/render/Camera.h"
#include "stage/SongClock.h"
#include "stage/band/CharactersController.h"
#include "stage/cameras/CameraFollowCharacter.h"
#include "stage/cameras/CustomCameras.h"
#include "stage/cameras/NormalCameras.h"
#include "stage/timelines/AnimationTimelineManager.h"

namespace zarvo {
namespace {

constexpr float ROTATE_SPEED = 150;  // degrees a second
constexpr float MAX_SPEED_CAM = 6;   // on the first leg of the flight; half that on the others

// Where the orbit starts, from the performer, by the side that it turns from: for the drummer (1)
// higher and further out, beyond his kit, and for the others (2). It ends once the camera has come one
// unit nearer in depth than LIMIT_ROTATE_Z on the far side.
constexpr float LIMIT_ROTATE_Z_1 = -7;
constexpr float LIMIT_ROTATE_Z_2 = -5;
constexpr Vec3 LEFT_RIGHT_1{-3, 4, LIMIT_ROTATE_Z_1};
constexpr Vec3 RIGHT_LEFT_1{3, 4, LIMIT_ROTATE_Z_1};
constexpr Vec3 LEFT_RIGHT_2{-3, 1.5f, LIMIT_ROTATE_Z_2};
constexpr Vec3 RIGHT_LEFT_2{3, 1.5f, LIMIT_ROTATE_Z_2};
constexpr float kTiltUp = 10;

// A waypoint counts as reached within the root of this.
constexpr float kArrivalSquared = 0.05f;

}  // namespace

void SpecialMoveCameras::BeginSpecialMove() {
  smState = SM_STATE::BEGIN_SPECIALMOVE;
  CharactersController::Instance()->StartSpecialMove();
}

void SpecialMoveCameras::EndSpecialMove() {
  CharactersController& band = *CharactersController::Instance();
  // A second call finds NONE and does nothing. Once the band's song has ended, nothing is handed
  // back here either.
  if (smState == SM_STATE::NONE || band.IsEndSong()) return;
  GameManager::Instance().StopStageAndUI_SM_Effect();
  band.EndSpecialMove();
  StopSpecialMoveCamera();
  HandBackToConcert();
  smState = SM_STATE::NONE;
}

void SpecialMoveCameras::StopSpecialMoveCamera() {
  if (flightPath_) flightPath_->Hide();
  StopCheatingCamera();
}

void SpecialMoveCameras::PauseFocusCamera() {
  if (flightPath_) flightPath_->MyPause();
  canUpdate = false;
}

void SpecialMoveCameras::ResumeFocusCamera() {
  if (flightPath_) flightPath_->MyResume();
  canUpdate = true;
}

void SpecialMoveCameras::Reset() {
  StopCheatingCamera();
  for (CameraGroupDictionaryEntry& group : cameraGroup) group.value.Reset();
  flightPath_ = nullptr;
  startTime = 0;
  isSkipPreSpecialmove = true;
}

Define::CHARACTERS SpecialMoveCameras::GetCurCharacter() const {
  return focusingChar ? focusingChar->charName : Define::CHARACTERS::UNKNOW;
}

std::string SpecialMoveCameras::GetCurrentCameraName() const {
  // A running transition shot takes precedence over the flight path, and the name is empty while
  // this does not have the view.
  const DynamicCamera* shot = cheatingCamera->IsRunning() ? cheatingCamera : flightPath_;
  if (!canUpdate || !shot) return "";
  return fmt::format("{}/{}", Define::GetNameCharacter(GetCurCharacter()), shot->Object().Name());
}

void SpecialMoveCameras::Describe(Fields& fields) {
  fields.Required("cheatingCamera", cheatingCamera);
  fields("cameraGroup", cameraGroup);
  fields("START_TIME_FREEZEMOTION", START_TIME_FREEZEMOTION);
}

void SpecialMoveCameras::Update() {
  // The result of Step overwrites smState, so a state set from within a step does not last;
  // END_FOCUS therefore has to end in NONE itself.
  if (smState != SM_STATE::NONE && IsSongInPlay()) smState = Step();
}

SpecialMoveCameras::SM_STATE SpecialMoveCameras::Step() {
  using enum SM_STATE;
  CharactersController& band = *CharactersController::Instance();
  AnimationTimelineManager& timelines = *AnimationTimelineManager::Instance();
  switch (smState) {
    case NONE:
      break;
    case BEGIN_SPECIALMOVE:
      return ChooseMove();
    case PRE_SPECIALMOVE:
      // Brings the transition shot up to date before the performer is moved, since the shot is
      // there to hide the jump.
      cheatingCamera->UpdateTime(Elapsed());
      timelines.MuteTrackInBody(GetCurCharacter());
      band.CorrectCharacterPosition();
      return UDP_PRE_SPECIALMOVE;
    case UDP_PRE_SPECIALMOVE:
      return IsTransitionOver() ? START_SPECIALMOVE : smState;
    case START_SPECIALMOVE:
      return StartMove();

    case PRE_FREEZEMOTION:
      band.PreFreezeMotion();
      UpdateLookAt();
      return UPDATE_PRE_FREEZEMOTION;
    case UPDATE_PRE_FREEZEMOTION:
      UpdateLookAt();
      // With the default of 1.5, a move begun at 40 seconds into the song freezes on the first
      // frame past 41.5. Until then the camera is placed again each frame, so it keeps up with a
      // performer who moves.
      return Elapsed() > START_TIME_FREEZEMOTION ? START_FREEZEMOTION : smState;
    case START_FREEZEMOTION:
      timelines.PauseSpecialMove();
      UpdateLookAt();
      return UPDATE_FREEZEMOTION;
    case UPDATE_FREEZEMOTION:
      return UpdateFreezeMotion() ? smState : END_FREEZEMOTION;
    case END_FREEZEMOTION:
      timelines.ResumeSpecialMove();
      return START_BLEND;

    case START_BLEND:
      flightPath_ = RanDomCamera(GetCurCharacter());
      nextPointIdx = 0;
      // A member without a path, or with an empty one, goes straight to END_BLEND and the camera
      // stays where it is.
      return HasNextPoint() ? UPDATE_BLEND : END_BLEND;
    case UPDATE_BLEND:
      return UpdateBlendCamera() ? END_BLEND : smState;
    case END_BLEND:
      ++nextPointIdx;
      // After the last waypoint this state returns itself frame after frame. Nothing in Step leads
      // out of it; PostSpecialMove does.
      return HasNextPoint() ? UPDATE_BLEND : smState;

    case POS_SPECIALMOVE:
      // The drummer gets no closing transition and goes back to the concert on the next step.
      if (IsDrummer()) return END_FOCUS;
      PlayCheatingCamera();
      return UDP_POS_SPECIALMOVE;
    case UDP_POS_SPECIALMOVE:
      return IsTransitionOver() ? END_FOCUS : smState;
    case END_FOCUS:
      EndSpecialMove();
      break;
  }
  return NONE;
}

SpecialMoveCameras::SM_STATE SpecialMoveCameras::ChooseMove() {
  CharactersController& band = *CharactersController::Instance();
  // True means that no transition shot is needed. StartMove then follows on the next step and
  // stops the concert cameras itself.
  isSkipPreSpecialmove = band.PreSpecialMove();
  focusingChar = band.GetCurrentCharacter();
  mainCamera = &Camera::Main()->Object();
  if (isSkipPreSpecialmove) return SM_STATE::START_SPECIALMOVE;
  PlayCheatingCamera();
  DeactiveSequenceCamera();
  return SM_STATE::PRE_SPECIALMOVE;
}

SpecialMoveCameras::SM_STATE SpecialMoveCameras::StartMove() {
  CharactersController& band = *CharactersController::Instance();
  AnimationTimelineManager& timelines = *AnimationTimelineManager::Instance();
  canUpdate = true;
  DeactiveSequenceCamera();
  timelines.MuteTrackInBody(GetCurCharacter());

  const bool pianoPassage = timelines.IsTavoPlayingPiano(/*force=*/false);
  const bool seated = pianoPassage && GetCurCharacter() == Define::CHARACTERS::TAVO_VELMANE;
  band.SetupSpecialMove(/*facing=*/!seated);
  if (!seated) SetupCam4FreezeMotion();
  // A move that cannot play still passes through END_FOCUS, so that EndSpecialMove undoes what has
  // been set up so far.
  if (!band.PlaySpecialMove()) {
    timelines.BackToSongAnimation();
    return SM_STATE::END_FOCUS;
  }
  // From here Elapsed measures the move and no longer the transition shot; the wait before the
  // freeze depends on this.
  startTime = SongTime();
  focusingChar->PlaySpecialMoveVFX();
  // During a piano passage the freeze and the orbit are left out, and the flight begins after one
  // more step.
  return pianoPassage ? SM_STATE::END_FREEZEMOTION : SM_STATE::PRE_FREEZEMOTION;
}

float SpecialMoveCameras::Elapsed() const { return SongTime() - startTime; }

void SpecialMoveCameras::PlayCheatingCamera() {
  cheatingCamera->Show();
  canUpdate = true;
  startTime = SongTime();
}

void SpecialMoveCameras::StopCheatingCamera() {
  cheatingCamera->Hide();
  canUpdate = false;
}

bool SpecialMoveCameras::IsTransitionOver() {
  const bool over = cheatingCamera->IsOverAt(Elapsed());
  // Stopping the shot also clears canUpdate, which is why StartMove sets it again.
  if (over) StopCheatingCamera();
  return over;
}

void SpecialMoveCameras::DeactiveSequenceCamera() const {
  CustomCamerasManager::Instance()->StopCustomCamera();
  CameraFollowCharacter::Instance()->StopFollowingCamera();
  NormalCameras::Instance()->StopDynamicCamera();
}

void SpecialMoveCameras::SetupCam4FreezeMotion() {
  // The draw starts at 1 to leave out NONE, with which UpdateLookAt would turn the camera but not
  // place it.
  freezeMotion = static_cast<FREEZE_MOTION>(Global<Random>().Range(1, ToInt(FREEZE_MOTION::COUNT)));
  leftToRight = IsDrummer() ? LEFT_RIGHT_1 : LEFT_RIGHT_2;
  rightToLeft = IsDrummer() ? RIGHT_LEFT_1 : RIGHT_LEFT_2;
  UpdateLookAt();
}

void SpecialMoveCameras::UpdateLookAt() const {
  if (freezeMotion != FREEZE_MOTION::NONE) {
    const Vec3 framing = freezeMotion == FREEZE_MOTION::LEFT_RIGHT ? leftToRight : rightToLeft;
    mainCamera->SetLocalPosition(focusingChar->GetCurPosition() + framing);
  }
  mainCamera->LookAt(focusingChar->Object().Position());
  // The tilt has to follow LookAt, which sets the rotation anew. It does not add up over frames
  // for the same reason.
  mainCamera->SetLocalEulerAngles(mainCamera->LocalEulerAngles() - Vec3(kTiltUp, 0, 0));
}

bool SpecialMoveCameras::UpdateFreezeMotion() const {
  const Vec3 pivot = focusingChar->GetCurPosition();
  const Vec3 offset = mainCamera->LocalPosition() - pivot;
  // The orbit first swings away in depth, passes in front of the performer and comes nearer again
  // on the other side. For the drummer it starts at x 3, z 7 from him, a radius of about 7.6, and
  // ends at a depth of 6, after some 61 degrees or 0.4 seconds. For the others, 3 and 5 with an
  // end at 4 make about 78 degrees, or half a second.
  if (offset.z > (IsDrummer() ? LIMIT_ROTATE_Z_1 : LIMIT_ROTATE_Z_2) + 1) return false;

  const float degrees =
      Time::Delta() * (freezeMotion == FREEZE_MOTION::RIGHT_LEFT ? ROTATE_SPEED : -ROTATE_SPEED);
  const Quat turn = FromEuler({0, degrees, 0});
  mainCamera->SetLocalPosition(pivot + turn * offset);
  // Turning the camera by the same angle as its offset keeps the performer at the same place in
  // the picture.
  mainCamera->SetLocalRotation(turn * mainCamera->LocalRotation());
  return true;
}

DynamicCamera* SpecialMoveCameras::RanDomCamera(Define::CHARACTERS member) {
  ShotDeck* paths = FindGroup(cameraGroup, member);
  return paths ? paths->Draw() : nullptr;
}

bool SpecialMoveCameras::HasNextPoint() const {
  return flightPath_ && nextPointIdx < flightPath_->GetWayPoints().size();
}

bool SpecialMoveCameras::UpdateBlendCamera() const {
  const Vec3 target = flightPath_->GetWayPoints()[nextPointIdx].position;
  const Vec3 remaining = target - mainCamera->Position();
  const bool arrived = glm::dot(remaining, remaining) <= kArrivalSquared;
  // A long frame ends on the waypoint and not beyond it.
  const float step = Time::Delta() * (nextPointIdx == 0 ? MAX_SPEED_CAM : MAX_SPEED_CAM / 2);
  // On the first leg a frame of a sixtieth of a second covers 0.1 units, so with 2 units left the
  // camera goes 0.05 of the way. Within about 0.22 units it jumps onto the waypoint, which also
  // avoids dividing by a length of zero. Arrival is judged before the step, so a frame that lands
  // exactly reports it on the next one.
  const float covered = arrived ? 1 : std::min(step / glm::length(remaining), 1.0f);
  mainCamera->SetPosition(mainCamera->Position() + remaining * covered);
  mainCamera->LookAt(focusingChar->Object().Position() + Vec3(0, 1, 0));
  return arrived;
}

}  // namespace zarvo
