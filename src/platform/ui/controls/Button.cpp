/*
 * Plays a button's sinking and rising from two fields, whether it is held and when that last
 * changed, so no per-frame update is needed. OnPress and OnRelease record the change, and Adjust
 * works out the look from the unscaled time since.
 */
#include "platform/ui/controls/Button.h"

#include "platform/audio/SoundPlayer.h"
#include "platform/ui/screens/Screens.h"

namespace zarvo {
namespace {

constexpr float kSinkSeconds = 0.06f;
constexpr float kRiseSeconds = 0.22f;
constexpr Color kPressedTint{0.85f, 0.85f, 0.85f};

}  // namespace

// The graph's event goes last, so the listeners of onClick have run before a screen change can be
// asked for.
void Button::OnClick() {
  if (!sound_.empty()) SoundPlayer::Play("General", sound_);
  onClick();
  if (!send_.empty()) Screens::Send(send_);
}

void Button::OnPress(const Pointer&) {
  held_ = true;
  changedAt_ = Time::UnscaledNow();
}

void Button::OnRelease() {
  held_ = false;
  changedAt_ = Time::UnscaledNow();
}

void Button::Adjust(Placement& placement) const {
  const auto since = static_cast<float>(Time::UnscaledNow() - changedAt_);
  // Held for 0.03 s, sunk is 0.5 and the scale 0.965. On the way up OutBack overshoots 1, so sunk
  // dips below 0 and the button swells past its size for a moment; the tint clamps that away.
  const float sunk =
      held_ ? Clamp01(since / kSinkSeconds) : 1 - Eased(Ease::OutBack, Clamp01(since / kRiseSeconds));
  placement.Swell(Lerp(1.0f, pressedScale_, sunk));
  placement.tint =
      placement.tint * (interactable ? Lerp(Color(), kPressedTint, Clamp01(sunk)) : disabledTint_);
}

void Button::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("onClick", onClick);
  fields("send", send_);
  fields("sound", sound_);
  fields("pressedScale", pressedScale_);
  fields("disabledTint", disabledTint_);
}

}  // namespace zarvo
