#pragma once

#include "platform/ui/layout/Widget.h"

namespace zarvo {

// A finger on the UI, in screen pixels.
struct Pointer {
  Vec2 position;
  Vec2 start;  // where it came down
};

// A widget that takes the fingers that come down on its rectangle, one at a time, so that nothing
// behind it gets them.
class Control : public Widget {
 public:
  // Otherwise it swallows fingers and does nothing.
  bool interactable = true;
  // How far beyond its rectangle it can be touched, in units.
  float reach = 0;

  virtual void OnPress(const Pointer&) {}
  // Every frame while it has the finger.
  virtual void OnHold(const Pointer&) {}
  // The finger lifted, was lost, or was taken for a drag.
  virtual void OnRelease() {}
  // After the release of a finger that lifted on it.
  virtual void OnClick() {}

  // Asked of the pressed control and then of those around it, once the finger has moved some way.
  // The first to agree gets the finger; if it is another, that begins with OnPress.
  virtual bool TakesDrag(Vec2 /*moved*/) const { return false; }
  // Whether a tap on it does something.
  virtual bool IsTappable() const { return false; }

  void Describe(Fields& fields) override {
    fields("interactable", interactable);
    fields("reach", reach);
  }
};

// Swallows taps and drags.
class Blocker final : public Control {
 public:
  bool TakesDrag(Vec2) const override { return true; }
};

}  // namespace zarvo
