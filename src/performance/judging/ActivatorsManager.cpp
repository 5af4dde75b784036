/*
 * Passes song-wide steps on to the judge of each lane: resetting them, drawing their rings and
 * handling their particles.
 */
#include "performance/judging/ActivatorsManager.h"

#include "performance/control/GameManager.h"

namespace zarvo {

void ActivatorsManager::InitializeActivators() const {
  for (Activator* judge : activators3D) judge->ResetJudging();
  // Follows the reset, so the rings match the lanes that are active now.
  UpdateActivatorsStatus();
}

void ActivatorsManager::UpdateActivatorsStatus() const {
  for (const Activator* judge : activators3D)
    GameManager::Instance().IsActiveLine(judge->activatorIndex) ? judge->Show() : judge->Hide();
}

void ActivatorsManager::PreloadParticles() const {
  for (const Activator* judge : activators3D) {
    // Empty slots are skipped here, unlike in the two methods above.
    if (judge) judge->PreloadParticles();
  }
}

void ActivatorsManager::StopAllParticles() const {
  for (Activator* judge : activators3D) {
    if (judge) judge->StopAllParticles();
  }
}

}  // namespace zarvo
