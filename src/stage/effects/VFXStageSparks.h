#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace zarvo {

class ParticleSystem;

// The fountain of sparks that runs through a special move.
class VFXStageSparks final : public Component {
 public:
  void PlaySlow();
  // The sparks in the air fly on.
  void EndSlow();
  void Stop();

  void Describe(Fields& fields) override;
  void Awake() override;

 private:
  void SetEmission(float rate);

  std::vector<Handle<ParticleSystem>> childParticles;
  float defaultEmission = 25;  // a second
  Handle<ParticleSystem> curPS;
};

}  // namespace zarvo
