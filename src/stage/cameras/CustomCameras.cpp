/*
 * Looks in each update for a scripted shot whose moment has come, and cuts to it over the other
 * directors. The manager picks one set by song name and forwards calls to it. In that set running_
 * decides the path: while it is filled the shot is stepped until it ends and the concert takes
 * over; otherwise the list is searched.
 */
#include "stage/cameras/CustomCameras.h"

#include "stage/SongClock.h"
#include "stage/band/CharactersController.h"
#include "stage/cameras/CameraFollowCharacter.h"
#include "stage/cameras/ExcludedCamerasManager.h"
#include "stage/cameras/NormalCameras.h"

namespace zarvo {

void CustomCameraTimer::Describe(Fields& fields) {
  fields.Required("startTime", startTime);
  fields.Required("customCamera", customCamera);
}

void CustomCameras::UpdateShots() {
  const float now = SongTime();
  const CharactersController& band = *CharactersController::Instance();
  if (!IsSongInPlay() || now <= 0 || band.IsInSpecialMove() || band.IsEndSong()) return;

  if (running_) {
    if (!running_->IsOverAt(now - startTime)) return;
    StopCustomCamera();
    return HandBackToConcert();
  }

  const auto due = std::ranges::find_if(customCameras, [now](const CustomCameraTimer& timer) {
    // A shot set for 40 can be taken from 40 up to, but not including, 46.
    return timer.startTime <= now && now < timer.startTime + kWindow && !IsExcludedHere(timer.customCamera);
  });
  if (due == customCameras.end()) return;
  NormalCameras::Instance()->StopDynamicCamera();
  CameraFollowCharacter::Instance()->StopFollowingCamera();
  running_ = due->customCamera;
  running_->Show();
  // Counted from the moment it is taken, so a shot due at 40 but taken at 43 still plays from its
  // beginning.
  startTime = now;
}

void CustomCameras::StopCustomCamera() {
  if (running_) running_->Hide();
  running_ = nullptr;
}

void CustomCameras::Reset() {
  for (const CustomCameraTimer& timer : customCameras) timer.customCamera->Hide();
  running_ = nullptr;
  startTime = 0;
}

void CustomCameras::Describe(Fields& fields) {
  fields.Required("songName", songName);
  fields("customCameras", customCameras);
}

void CustomCamerasManager::SetSongName(std::string_view song) {
  for (CustomCameras* set : customCameras) {
    // A songName that is part of the song's name is enough; of several matches the last wins.
    if (Contains(song, set->songName)) selected_ = set;
  }
}

void CustomCamerasManager::StopCustomCamera() {
  if (selected_) selected_->StopCustomCamera();
}

void CustomCamerasManager::Reset() {
  if (selected_) selected_->Reset();
}

std::string CustomCamerasManager::GetCurrentCameraName() const {
  return IsPlaying() ? selected_->songName + "/" + selected_->RunningShot()->Object().Name() : "";
}

void CustomCamerasManager::Update() {
  if (selected_) selected_->UpdateShots();
}

}  // namespace zarvo
