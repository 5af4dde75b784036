/*
 * Measures in each update how far the filmed member is from the camera and derives three lens
 * values from that distance. Start looks up the volume and the characters once; Update goes on
 * only while a song or special move runs.
 */
#include "stage/effects/PostProcessController.h"

#include "performance/control/GameManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Volume.h"
#include "services/graphics/GameOptions.h"
#include "stage/band/CharactersController.h"

namespace zarvo {
namespace {

bool IsSongRunning() {
  // Asked first, so that Instance is not called when there is no game manager.
  if (!GameManager::HasInstance()) return false;
  const Define::GAME_STATE state = GameManager::Instance().GetState();
  return state == Define::GAME_STATE::INGAME || state == Define::GAME_STATE::SPECIAL_MOVE;
}

}  // namespace

void PostProcessController::Describe(Fields& fields) { fields("mainCam", mainCam); }

void PostProcessController::Start() {
  volume = Object().Get<Volume>();
  charController = CharactersController::Instance();
  if (volume) volume->SetEnabled(GameOptions::IsHighProfile());
}

void PostProcessController::Update() {
  if (!GameOptions::IsHighProfile() || !IsSongRunning() || !charController) return;
  const Camera* camera = mainCam ? mainCam.Get() : Camera::Main();
  if (!camera) return;
  const Vec3 focused = charController->GetFocusedCharacterPosition();
  // A focus of exactly zero is read as nobody in focus, and the distance then comes from
  // GetCharacterInCenter.
  UpdateDoF(focused == Vec3(0) ? charController->GetCharacterInCenter(*camera)
                               : glm::distance(camera->Object().Position(), focused));
}

void PostProcessController::UpdateDoF(float distance) {
  if (!volume || !volume->depthOfField) return;
  DepthOfField& dof = *volume->depthOfField;
  dof.focusDistance = 0.5f * distance;
  // Uses the focus distance set just above, so the order matters. A distance of 10 gives focus 5,
  // aperture 6.5 and focal length 108.
  dof.aperture = 1.3f * *dof.focusDistance;
  dof.focalLength = 10.8f * distance;
}

}  // namespace zarvo
