#pragma once

#include "platform/ui/layout/Widget.h"

namespace zarvo {

class ParticleSystem;

// Draws the ParticleSystem of its object as a part of the UI: around the object's pivot, in the
// canvas's units, and turned and scaled as the object is.
class UiParticles final : public Widget {
 public:
  void Draw(Painter& painter, const Placement& placement) const override;
  void Awake() override;

 private:
  Handle<ParticleSystem> system_;
};

}  // namespace zarvo
