// The venue's sparks and fireworks, which a low profile goes without.

#include "performance/control/GameManager.h"
#include "performance/sound/SFXManager.h"
#include "services/graphics/GameOptions.h"
#include "stage/effects/ParticleStageController.h"

namespace zarvo {
namespace {

// In seconds: how far the sound of a burst trails its sparks.
constexpr float kFireworksSoundDelay = 0.05f;

}  // namespace

void GameManager::FindStageParticles() {
  // The list is rebuilt from nothing, so sets found by an earlier search are not played twice.
  stageParticleList.clear();
  WorldRoot().ForEach<ParticleStageController>(
      [this](ParticleStageController& set) { stageParticleList.emplace_back(&set); });
}

void GameManager::PlayStageSMParticle(bool skipFireworkSound) {
  if (GameOptions::IsLowProfile()) return;
  if (!skipFireworkSound) PlayFireworksSFX();
  for (ParticleStageController* set : stageParticleList) {
    if (set) set->StartSpecialMoveParticle();
  }
}

void GameManager::StopStageSMParticle(bool isStopImmediately) {
  if (GameOptions::IsLowProfile()) return;
  for (ParticleStageController* set : stageParticleList) {
    // Handles can go null after the search, so each loop over the sets tests them first.
    if (set) set->StopSpecialMoveParticle(isStopImmediately);
  }
}

void GameManager::PlayStageFireParticle() {
  if (GameOptions::IsLowProfile()) return;
  // The first burst leaves the count at 0, since only repeats are counted.
  stageFireParticleCount = 0;
  PlayNextStageFireParticle();
}

void GameManager::PlayNextStageFireParticle() {
  After(kFireworksSoundDelay, [] { PlayFireworksSFX(); });
  for (ParticleStageController* set : stageParticleList) {
    if (set) set->StartFireParticle();
  }
}

void GameManager::PlayFireworksSFX() { SFXManager::Instance()->Play(Define::SFX::FIREWORKS, /*loop=*/false); }

void GameManager::RepeatFireworks() {
  // With PLAY_PARTICLE_LOOP_MAX at 3, repeats run at counts 0 and 1 and stop at 2, which makes
  // three bursts with the first.
  if (GameOptions::IsLowProfile() || stageFireParticleCount >= PLAY_PARTICLE_LOOP_MAX - 1) return;
  // The last set stands for them all: the next burst waits until its fire has gone out. The test
  // for an empty list must come before back().
  if (stageParticleList.empty() || !stageParticleList.back() || stageParticleList.back()->IsFirePlaying())
    return;
  ++stageFireParticleCount;
  PlayNextStageFireParticle();
}

}  // namespace zarvo
