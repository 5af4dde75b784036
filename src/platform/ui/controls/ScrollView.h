#pragma once

#include "platform/ui/controls/Control.h"

namespace zarvo {

class Box;

// Moves a content box under the finger along one axis, lets it glide on and springs it back from
// beyond its ends. The content is anchored at the top, or at the left when it scrolls sideways.
class ScrollView final : public Control {
 public:
  // Whether a finger can move it; SetValue always can.
  bool draggable = true;

  // From 0 at the left or the bottom to 1 at the right or the top; beyond while it is overdrawn.
  float Value() const;
  // Also stops the glide.
  void SetValue(float value);

  void OnPress(const Pointer& pointer) override;
  void OnHold(const Pointer& pointer) override;
  void OnRelease() override { held_ = false; }
  bool TakesDrag(Vec2 moved) const override;
  void Describe(Fields& fields) override;
  void Update() override;
  void OnDisable() override { velocity_ = 0; }

 private:
  int Axis() const { return horizontal_ ? 0 : 1; }
  // How far the content can travel, in units.
  float Range() const;
  // How far a finger is along the direction in which the offset grows, in units.
  float Along(Vec2 pixel) const;
  void MoveTo(float offset);

  Handle<Box> content_;
  Handle<Box> thumb_;  // spans the part of its parent that is in view of the content
  bool horizontal_ = false;
  bool inertia_ = true;

  float offset_ = 0;  // from the start of the content
  float velocity_ = 0;
  float grip_ = 0;  // the offset less the finger's place
  bool held_ = false;
};

}  // namespace zarvo
