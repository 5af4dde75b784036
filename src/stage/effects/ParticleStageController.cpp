/*
 * Plays a burst and a loop of sparks, either of which may be unset. A special move starts both
 * through a routine that waits a frame, and stopping cancels that routine before it ends the loop.
 */
#include "stage/effects/ParticleStageController.h"

#include "platform/render/ParticleSystem.h"
#include "stage/effects/VFXStageSparks.h"

namespace zarvo {

void ParticleStageController::Describe(Fields& fields) {
  fields("specialmoveStartParticle", specialmoveStartParticle);
  fields("specialmoveLoopParticle", specialmoveLoopParticle);
}

void ParticleStageController::StartFireParticle() {
  if (specialmoveStartParticle) specialmoveStartParticle->Play();
}

bool ParticleStageController::IsFirePlaying() const {
  return specialmoveStartParticle && specialmoveStartParticle->IsPlaying();
}

void ParticleStageController::StartSpecialMoveParticle() { StartRoutine(PlayNextFrame()); }

Routine ParticleStageController::PlayNextFrame() {
  co_await NextFrame();
  StartFireParticle();
  if (specialmoveLoopParticle) specialmoveLoopParticle->PlaySlow();
}

// A burst that has already begun is left to play out; only the sparks are ended, at once through
// Stop or by way of EndSlow.
void ParticleStageController::StopSpecialMoveParticle(bool immediately) {
  // A start that is still due would leave the sparks running for good.
  StopAllRoutines();
  if (!specialmoveLoopParticle) return;
  immediately ? specialmoveLoopParticle->Stop() : specialmoveLoopParticle->EndSlow();
}

}  // namespace zarvo
