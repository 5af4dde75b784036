/*
 * Stores and shows the new state before reporting it, and skips a SetOn that changes nothing.
 */
#include "platform/ui/controls/Toggle.h"

namespace zarvo {

void Toggle::SetOn(bool on) {
  if (on == on_) return;
  on_ = on;
  ShowState();
  onChange(on ? 1.0f : 0.0f);
}

// onChange therefore comes before the sound and onClick, whose listeners already see the new
// state.
void Toggle::OnClick() {
  SetOn(!on_);
  Button::OnClick();
}

void Toggle::Describe(Fields& fields) {
  Button::Describe(fields);
  fields("on", on_);
  fields("onLook", onLook_);
  fields("offLook", offLook_);
  fields("onChange", onChange);
}

void Toggle::ShowState() const {
  if (onLook_) onLook_->SetActive(on_);
  if (offLook_) offLook_->SetActive(!on_);
}

}  // namespace zarvo
