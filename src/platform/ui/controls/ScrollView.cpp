/*
 * Scrolls content by keeping one number, offset_, that grows as the content moves up, or left when
 * horizontal. While a finger holds the view, OnHold derives the offset from the grip taken in
 * OnPress; otherwise Update glides and springs it. Both, and SetValue, end in MoveTo, which alone
 * places the content and the thumb.
 */
#include "platform/ui/controls/ScrollView.h"

#include "platform/device/Input.h"
#include "platform/ui/layout/Box.h"
#include "platform/ui/layout/UiTree.h"

namespace zarvo {
namespace {

// Rates of decay, per second.
constexpr float kFriction = 3;
constexpr float kSpring = 14;
constexpr float kVelocitySmoothing = 20;
// How much of the finger's way the content follows beyond its ends.
constexpr float kOverdraw = 0.35f;
// In units a second.
constexpr float kRestingSpeed = 5;
constexpr float kWheelSpeed = 500;
constexpr float kShortestThumb = 0.08f;

}  // namespace

// With nothing to scroll, the value is 0 for a horizontal view and 1 for a vertical one, whose
// start is the top.
float ScrollView::Value() const {
  const float range = Range();
  const float travelled = range > 0 ? offset_ / range : 0;
  return horizontal_ ? travelled : 1 - travelled;
}

void ScrollView::SetValue(float value) {
  velocity_ = 0;
  MoveTo(Clamp01(horizontal_ ? value : 1 - value) * Range());
}

void ScrollView::OnPress(const Pointer& pointer) {
  held_ = draggable;
  velocity_ = 0;
  const float inside = std::clamp(offset_, 0.0f, Range());
  // Undoes the damping of OnHold, so content caught beyond its end does not jump. With a range of
  // 100 and an offset of 107, the excess 7 becomes 20; OnHold then damps 120 back to 107.
  grip_ = inside + (offset_ - inside) / kOverdraw - Along(pointer.position);
}

void ScrollView::OnHold(const Pointer& pointer) {
  if (!held_ || !draggable) return;
  const float wanted = grip_ + Along(pointer.position);
  const float offset = Lerp(std::clamp(wanted, 0.0f, Range()), wanted, kOverdraw);
  if (const float step = Time::UnscaledDelta(); inertia_ && step > 0) {
    // Blends the newest speed into the old by elapsed time, so one uneven frame does not decide
    // the glide. A zero step is skipped, as it would divide by zero.
    velocity_ = Lerp((offset - offset_) / step, velocity_, std::exp(-kVelocitySmoothing * step));
  }
  MoveTo(offset);
}

bool ScrollView::TakesDrag(Vec2 moved) const {
  // Leans towards accepting: a vertical list takes a move of 10 across and 5 up, but not 10 across
  // and 4 up.
  return draggable && std::abs(moved[Axis()]) >= std::abs(moved[1 - Axis()]) * 0.5f;
}

void ScrollView::Describe(Fields& fields) {
  Control::Describe(fields);
  fields.Required("content", content_);
  fields("thumb", thumb_);
  fields("horizontal", horizontal_);
  fields("inertia", inertia_);
  fields("draggable", draggable);
}

void ScrollView::Update() {
  if (held_) return;
  const float step = Time::UnscaledDelta();
  // The wheel has no place on the screen, so it turns whichever list can be dragged.
  if (const float turns = Input::Scroll().y; turns != 0 && draggable && inertia_)
    velocity_ -= turns * kWheelSpeed;
  float offset = offset_ + velocity_ * step;
  const float inside = std::clamp(offset, 0.0f, Range());
  // Beyond an end the speed dies much faster than inside, so the spring in the next steps soon
  // wins.
  velocity_ *= std::exp(-(offset == inside ? kFriction : 2 * kSpring) * step);
  if (std::abs(velocity_) < kRestingSpeed) velocity_ = 0;
  offset = Lerp(inside, offset, std::exp(-kSpring * step));
  // The spring only ever approaches the end, so the last tenth of a unit is snapped.
  MoveTo(std::abs(offset - inside) < 0.1f ? inside : offset);
}

float ScrollView::Range() const {
  // The view is the content's parent, not this control's own rectangle. Content of 900 in a view
  // of 600 can travel 300; shorter content gives 0.
  const Vec2 view = UiTree::PlacementOf(*content_->Object().Parent()).rect.Size();
  return std::max(content_->SizeIn(view)[Axis()] - view[Axis()], 0.0f);
}

float ScrollView::Along(Vec2 pixel) const {
  const Vec2 point = UiTree::PlacementOf(Object()).FromScreen(pixel);
  return horizontal_ ? -point.x : point.y;
}

void ScrollView::MoveTo(float offset) {
  offset_ = offset;
  content_->pos[Axis()] = horizontal_ ? -offset : offset;
  if (!thumb_) return;

  const float length = content_->Size()[Axis()];
  // The shown share is view over content: 900 in 600 gives 1 - 300/900, about 0.67. At the top the
  // thumb then spans 0.33 to 1.
  const float shown = length > 0 ? std::max(1 - Range() / length, kShortestThumb) : 1;
  // The thumb's parent is hidden when everything fits.
  thumb_->Object().Parent()->SetActive(shown < 1);
  thumb_->anchor.min[Axis()] = Clamp01(Value()) * (1 - shown);
  thumb_->anchor.max[Axis()] = thumb_->anchor.min[Axis()] + shown;
}

}  // namespace zarvo
