/*
 * Fades the sparks by driving the emission rate of the child systems, while Play and Stop go to
 * the system on this object.
 */
#include "stage/effects/VFXStageSparks.h"

#include "platform/render/ParticleSystem.h"

namespace zarvo {
namespace {

constexpr float kFadeIn = 1;
constexpr float kFadeOut = 2;

}  // namespace

void VFXStageSparks::Describe(Fields& fields) {
  fields("childParticles", childParticles);
  fields("defaultEmission", defaultEmission);
}

void VFXStageSparks::Awake() { curPS = Object().Get<ParticleSystem>(); }

void VFXStageSparks::PlaySlow() {
  // A fade-out that is still running would end by stopping these sparks.
  KillTweens();
  if (curPS) curPS->Play();
  // The rate climbs from nothing over kFadeIn: halfway through, a default of 25 gives 12.5.
  Animate(kFadeIn, [this](float progress) { SetEmission(defaultEmission * progress); });
}

void VFXStageSparks::EndSlow() {
  KillTweens();
  Animate(kFadeOut, [this](float progress) {
    SetEmission(defaultEmission * (1 - progress));
  }).OnComplete([this] {
    // Puts the full rate back before stopping, so that the children are not left at zero for the
    // next play.
    SetEmission(defaultEmission);
    if (curPS) curPS->Stop();
  });
}

void VFXStageSparks::Stop() {
  if (curPS) curPS->Stop(/*withChildren=*/true, ParticleSystem::Stopping::StopAndClear);
}

void VFXStageSparks::SetEmission(float rate) {
  for (ParticleSystem* child : childParticles) {
    if (child) child->emissionRate = rate;
  }
}

}  // namespace zarvo
