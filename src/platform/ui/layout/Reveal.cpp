#include "platform/ui/layout/Reveal.h"

namespace zarvo {

bool Reveal::IsLeaving(const SceneObject& object) {
  const Reveal* reveal = object.Get<Reveal>();
  return reveal && Time::UnscaledNow() < reveal->goneAt_;
}

void Reveal::Adjust(Placement& placement) const {
  const auto elapsed = static_cast<float>(Time::UnscaledNow() - shownAt_) - delay;
  const float entered = seconds > 0 ? Clamp01(elapsed / seconds) : elapsed >= 0 ? 1 : 0;
  const auto left = static_cast<float>(goneAt_ - Time::UnscaledNow()) / kLeaveSeconds;
  const float staying = left > 0 ? Eased(Ease::OutQuad, left) : 1;

  const float arrived = Eased(ease, entered) * staying;
  placement.origin = placement.ToScreen(from * (1 - arrived));
  placement.Swell(Lerp(scale, 1.0f, arrived));
  // The fade is over before the movement, so that two screens never both let the stage through.
  placement.tint.a *= Lerp(alpha, 1.0f, Eased(Ease::OutCubic, Clamp01(entered * 1.5f)) * staying);
}

void Reveal::Describe(Fields& fields) {
  fields("seconds", seconds);
  fields("delay", delay);
  fields("from", from);
  fields("scale", scale);
  fields("alpha", alpha);
  fields("ease", ease);
}

void Reveal::OnEnable() {
  shownAt_ = Time::UnscaledNow();
  shownInFrame_ = Time::Frame();
  goneAt_ = 0;
}

void Reveal::OnDisable() {
  // What was never drawn leaves no picture behind.
  if (shownInFrame_ != Time::Frame()) goneAt_ = Time::UnscaledNow() + kLeaveSeconds;
}

}  // namespace zarvo
