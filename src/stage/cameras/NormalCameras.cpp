/*
 * Keeps one shot running and replaces it when its time is up. Each cut goes through
 * PlayDynamicCamera, which sets the shot, its group, its start and canUpdate together. Update
 * steps the shot to the clock's time less startTime, so both must come from the same clock: song
 * time during the song, updateEndgameTimer after it. Stopping and pausing clear canUpdate, which
 * idles Update.
 */
#include "stage/cameras/NormalCameras.h"

#include <fmt/core.h>

#include "platform/engine/Random.h"
#include "stage/SongClock.h"
#include "stage/band/CharactersController.h"
#include "stage/cameras/CameraFollowCharacter.h"
#include "stage/cameras/IntroCameras.h"

namespace zarvo {
namespace {

constexpr Define::CHARACTERS kBand = Define::CHARACTERS::ZARVO_BAND;

}  // namespace

void NormalCameras::StartNormalCamera(float songTime) {
  PlayNormalCamera(songTime);
  CameraFollowCharacter::Instance()->WaitingToPlay();
  IntroCameras::Instance()->StopIntro();
}

void NormalCameras::PlayNormalCamera(float songTime) { CutTo(kBand, songTime); }

void NormalCameras::PlayEndGameCamera() {
  // The timer and the start passed below are both 0, so the first wide shot is stepped from its
  // beginning.
  updateEndgameTimer = 0;
  PlayDynamicCamera(kBand, DrawWideShot(nullptr), 0);
}

void NormalCameras::StopDynamicCamera() {
  if (current_) current_->Hide();
  canUpdate = false;
}

void NormalCameras::PauseDynamicCamera() {
  if (current_) current_->MyPause();
  canUpdate = false;
}

void NormalCameras::ResumeDynamicCamera() {
  if (current_) current_->MyResume();
  canUpdate = true;
}

void NormalCameras::Reset() {
  for (CameraGroupDictionaryEntry& group : cameraGroup) group.value.Reset();
  cameraType = Define::CHARACTERS::UNKNOW;
  current_ = nullptr;
  startTime = 0;
  canUpdate = false;
}

std::string NormalCameras::GetCurrentCameraName() const {
  if (!canUpdate || !current_) return "";
  return fmt::format("{}/{}", Define::GetNameCharacter(cameraType), current_->Object().Name());
}

void NormalCameras::Describe(Fields& fields) {
  fields("cameraGroup", cameraGroup);
  fields("wideCameras", wideCameras);
}

void NormalCameras::Update() {
  if (!canUpdate || !current_) return;
  CharactersController& band = *CharactersController::Instance();
  if (band.IsEndSong()) {
    updateEndgameTimer += Time::Delta();
    if (current_->IsOverAt(updateEndgameTimer - startTime)) {
      PlayDynamicCamera(kBand, DrawWideShot(current_), updateEndgameTimer);
    }
  } else if (current_->IsOverAt(SongTime() - startTime)) {
    // After the band comes a random member, and after a member the band again.
    CutTo(cameraType == kBand ? band.GetRandomCharacterToFocus() : kBand, SongTime());
  }
}

void NormalCameras::CutTo(Define::CHARACTERS group, float songTime) {
  // With no such group, or no shot in it, the old shot stays. It is still over, so Update tries
  // again next frame.
  if (ShotDeck* deck = FindGroup(cameraGroup, group)) PlayDynamicCamera(group, deck->DrawAllowed(), songTime);
}

DynamicCamera* NormalCameras::DrawWideShot(const DynamicCamera* unlike) const {
  std::vector<DynamicCamera*> choices(wideCameras.begin(), wideCameras.end());
  std::erase(choices, unlike);
  // A lone wide shot has just been struck out as the current one, so it follows itself.
  if (choices.empty()) return wideCameras.empty() ? nullptr : wideCameras.front().Get();
  return choices[Global<Random>().Index(choices.size())];
}

void NormalCameras::PlayDynamicCamera(Define::CHARACTERS group, DynamicCamera* shot, float time) {
  if (!shot) return;
  // The new shot may be the current one; hiding it after Show would switch it off again.
  if (current_) current_->Hide();
  cameraType = group;
  current_ = shot;
  shot->Show();
  startTime = time;
  canUpdate = true;
}

void HandBackToConcert() {
  NormalCameras::Instance()->PlayNormalCamera(SongTime());
  CameraFollowCharacter::Instance()->WaitingToPlay();
}

}  // namespace zarvo
