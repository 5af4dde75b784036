#pragma once

#include <string>

#include "platform/ui/controls/Control.h"

namespace zarvo {

// Sinks under a finger and acts when the finger lifts on it. It is dimmed while not interactable.
class Button : public Control {
 public:
  Event onClick;

  // Does what a tap does: the sound, then `onClick`, then the screen graph's event.
  void OnClick() override;

  void OnPress(const Pointer& pointer) override;
  void OnRelease() override;
  bool IsTappable() const override { return true; }
  void Adjust(Placement& placement) const override;
  void Describe(Fields& fields) override;

 private:
  std::string sound_;  // of the database "General"
  std::string send_;
  float pressedScale_ = 0.93f;
  Color disabledTint_{0.5f, 0.48f, 0.58f};

  bool held_ = false;
  double changedAt_ = -1;
};

}  // namespace zarvo
