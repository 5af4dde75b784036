#pragma once

#include "platform/ui/controls/Button.h"

namespace zarvo {

// A switch made of two buttons, of which the one for its present state is shown.
struct SwitchPair {
  Handle<Button> on;
  Handle<Button> off;

  void Show(bool isOn) const {
    on->Object().SetActive(isOn);
    off->Object().SetActive(!isOn);
  }

  void SetInteractable(bool interactable) const { on->interactable = off->interactable = interactable; }
};

}  // namespace zarvo
