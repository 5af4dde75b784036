#pragma once

#include "platform/scene/Component.h"

namespace zarvo {

class ParticleSystem;
class VFXStageSparks;

// One set of a venue's pyrotechnics. The performance finds all of them while it loads.
class ParticleStageController final : public Component {
 public:
  // One burst of the fireworks that end a song.
  void StartFireParticle();
  bool IsFirePlaying() const;
  // The burst and the sparks, from the next frame on.
  void StartSpecialMoveParticle();
  void StopSpecialMoveParticle(bool immediately);

  void Describe(Fields& fields) override;

 private:
  Routine PlayNextFrame();

  Handle<ParticleSystem> specialmoveStartParticle;
  Handle<VFXStageSparks> specialmoveLoopParticle;
};

}  // namespace zarvo
