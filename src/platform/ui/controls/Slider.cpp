/*
 * Maps a finger's place across the rectangle to a value between min_ and max_. Presses and holds
 * both go through SetValue, which clamps, shows and reports the value.
 */
#include "platform/ui/controls/Slider.h"

#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/Box.h"
#include "platform/ui/layout/UiTree.h"

namespace zarvo {

void Slider::SetValue(float value) {
  // If max_ is below min_ this yields min_, where std::clamp would be undefined.
  value = std::max(min_, std::min(value, max_));
  if (value == value_) return;
  value_ = value;
  ShowValue();
  onChange(value_);
}

void Slider::OnPress(const Pointer& pointer) {
  // Listeners get the value from before the finger moves it.
  onPress(value_);
  OnHold(pointer);
}

void Slider::OnHold(const Pointer& pointer) {
  const Placement placement = UiTree::PlacementOf(Object());
  const float width = placement.rect.Size().x;
  const float x = placement.FromScreen(pointer.position).x - placement.rect.min.x;
  // With limits 0 and 10, a finger 50 units into a width of 200 gives 2.5.
  if (width > 0) SetValue(Lerp(min_, max_, x / width));
}

void Slider::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("min", min_);
  fields("max", max_);
  fields("value", value_);
  fields("fill", fill_);
  fields("handle", handle_);
  fields("onChange", onChange);
  fields("onPress", onPress);
  fields("onRelease", onRelease);
}

void Slider::ShowValue() const {
  const float fraction = max_ > min_ ? Clamp01((value_ - min_) / (max_ - min_)) : 0;
  if (fill_) fill_->amount = fraction;
  if (handle_) handle_->anchor.min.x = handle_->anchor.max.x = fraction;
}

}  // namespace zarvo
