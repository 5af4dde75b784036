/*
 * Drives one timeline from outside, with canUpdate as the switch between running and idle.
 * Starting and resuming set it, stopping and pausing clear it, and UpdateTime does nothing while
 * it is clear. Show and Hide tie this to the activity of the object.
 */
#include "stage/cameras/DynamicCamera.h"

#include "platform/rig/VirtualCamera.h"
#include "platform/timeline/PlayableDirector.h"

namespace zarvo {

void DynamicCamera::StartOnTimeline() {
  playableDirector->SetTime(0);
  playableDirector->Play();
  canUpdate = true;
}

void DynamicCamera::UpdateTime(float time) {
  if (canUpdate) playableDirector->StepTo(time);
}

void DynamicCamera::MyStop() {
  // The exchange lets only the first of several stops through, so Hide may be called on a shot
  // that is already idle.
  if (!std::exchange(canUpdate, false)) return;
  playableDirector->Stop();
  cvCamera->pathPosition = 0;
}

void DynamicCamera::MyPause() {
  if (std::exchange(canUpdate, false)) playableDirector->Pause();
}

void DynamicCamera::MyResume() {
  if (!std::exchange(canUpdate, true)) playableDirector->Resume();
}

void DynamicCamera::MyReset() {
  MyStop();
  StartOnTimeline();
}

bool DynamicCamera::IsPlaying() const { return canUpdate && playableDirector->IsLive(); }

std::span<const Waypoint> DynamicCamera::GetWayPoints() const { return cvCamera->waypoints; }

void DynamicCamera::Show() {
  Object().SetActive(true);
  StartOnTimeline();
}

void DynamicCamera::Hide() {
  MyStop();
  Object().SetActive(false);
}

bool DynamicCamera::IsOverAt(float time) {
  UpdateTime(time);
  return Duration() < time;
}

float DynamicCamera::CurrentTime() const { return static_cast<float>(playableDirector->CurrentTime()); }

float DynamicCamera::Duration() const { return static_cast<float>(playableDirector->Duration()); }

void DynamicCamera::Describe(Fields& fields) {
  fields.Required("playableDirector", playableDirector);
  fields.Required("cvCamera", cvCamera);
}

}  // namespace zarvo
