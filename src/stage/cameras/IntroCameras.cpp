/*
 * Plays the opening shot first and then draws from the deck whenever the current shot runs out.
 * Show makes every change and zeroes playTimer, so each shot is timed from its own start.
 */
#include "stage/cameras/IntroCameras.h"

#include "stage/SongClock.h"

namespace zarvo {

void IntroCameras::StartIntro() {
  Show(dynamicCameras.Take(0));
  canUpdate = true;
}

void IntroCameras::StopIntro() {
  Show(nullptr);
  canUpdate = false;
}

void IntroCameras::Reset() {
  StopIntro();
  dynamicCameras.Reset();
}

std::string IntroCameras::GetCurrentCameraName() const { return current_ ? current_->Object().Name() : ""; }

void IntroCameras::Awake() {
  SceneSingleton::Awake();
  // The opening shot is up at once, but canUpdate is still false, so no other follows until
  // StartIntro starts it again.
  Show(dynamicCameras.Take(0));
}

void IntroCameras::Update() {
  const Define::GAME_STATE state = PerformanceState();
  if (!canUpdate || !current_ || (state != Define::GAME_STATE::INTRO && state != Define::GAME_STATE::INGAME))
    return;
  if (current_->IsOverAt(playTimer)) Show(dynamicCameras.DrawAllowed());
  playTimer += Time::Delta();
}

void IntroCameras::Show(DynamicCamera* shot) {
  if (current_) current_->Hide();
  current_ = shot;
  if (shot) shot->Show();
  playTimer = 0;
}

}  // namespace zarvo
