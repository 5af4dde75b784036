/*
 * Turns raw touches into calls on controls. Route starts a Finger through Press when a touch
 * begins, feeds its later positions to Move, and ends it through Lift. Hit picks the control from
 * the list that UiTree::Collect gives, while fingers_ remembers who has which finger between
 * frames. A control that was told of a press gets its release before another control takes the
 * finger over, and before any click.
 */
#include "platform/ui/controls/Pointers.h"

#include <fmt/core.h>

#include "platform/device/Input.h"
#include "platform/device/Screen.h"
#include "platform/ui/layout/UiTree.h"
#include "platform/ui/screens/Screens.h"

namespace zarvo {
namespace {

// How far a finger may slip and still tap, as a share of the screen's height.
constexpr float kSlip = 0.018f;

// The clip is tested in screen pixels, the rectangle in the widget's own units. Reach widens only
// the rectangle, so a control cannot be touched outside its clip.
bool Covers(const Control& control, const Placement& placement, Vec2 pixel) {
  return placement.Scale() > 0 && placement.clip.Contains(pixel) &&
         Grown(placement.rect, Vec2(control.reach)).Contains(placement.FromScreen(pixel));
}

bool CanAct(const Control& control, const Placement& placement) {
  return control.IsRunning() && control.interactable && placement.interactable;
}

bool CanAct(const Control& control) { return CanAct(control, UiTree::PlacementOf(control.Object())); }

// Climbs from the pressed control's own object towards the root, so the nearest taker wins: a
// slider in a list keeps the finger, while a button lets the list have it. One that cannot act is
// passed over.
Control* FindDragTaker(const Control& pressed, Vec2 moved) {
  for (const SceneObject* object = &pressed.Object(); object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      auto* control = dynamic_cast<Control*>(component.get());
      if (control && control->TakesDrag(moved) && CanAct(*control)) return control;
    }
  }
  return nullptr;
}

}  // namespace

std::vector<TapSpot> Pointers::TapSpots() {
  std::vector<TapSpot> spots;
  StringMap<int> namesakes;
  const std::span<const PlacedWidget> placed = UiTree::Collect();
  for (const PlacedWidget& item : placed) {
    const auto* control = dynamic_cast<const Control*>(item.widget);
    if (!control || !control->IsTappable() || !item.placement.touchable || !CanAct(*control, item.placement))
      continue;
    // The middle of the visible part, so that a half-scrolled button gets a pixel that is in view.
    const Rect seen = Overlap(item.placement.Bounds(item.placement.rect), item.placement.clip);
    if (IsEmpty(seen)) continue;

    TapSpot& spot = spots.emplace_back(control->Object().Name(), seen.Center());
    spot.covered = Hit(placed, spot.pixel) != &item;
    // Covered spots are not counted and keep the bare name. Of three called "Buy" with the second
    // covered, the names are "Buy", "Buy" and "Buy#2".
    if (const int number = spot.covered ? 0 : ++namesakes[spot.name]; number > 1) {
      spot.name += fmt::format("#{}", number);
    }
  }
  return spots;
}

bool Pointers::IsOverControl(Vec2 pixel) { return Hit(UiTree::Collect(), pixel) != nullptr; }

void Pointers::Route() {
  for (const Touch& touch : Input::Touches()) {
    if (touch.id >= Input::kFirstKeyFinger) continue;
    if (touch.phase == TouchPhase::Began) {
      Press(touch.id, touch.position);
    } else if (const auto finger = std::ranges::find(fingers_, touch.id, &Finger::id);
               finger != fingers_.end()) {
      finger->pointer.position = touch.position;
      // Runs for the lifting touch too, so its last movement can still count as a slip or start a
      // drag before Lift decides on a click.
      if (touch.phase != TouchPhase::Canceled) Move(*finger);
      if (touch.IsDown()) continue;
      // Copied because erasing ends the iterator, and Lift still needs the finger's state.
      const Finger lifted = *finger;
      fingers_.erase(finger);
      Lift(lifted, touch.phase == TouchPhase::Canceled);
    }
  }
}

// Searches from the front, as the list runs from back to front. Controls that are not interactable
// are found as well, which is how they swallow fingers. The result points into the given list, so
// it can be compared only with items of that same list.
const PlacedWidget* Pointers::Hit(std::span<const PlacedWidget> placed, Vec2 pixel) {
  for (auto item = placed.rbegin(); item != placed.rend(); ++item) {
    const auto* control = dynamic_cast<const Control*>(item->widget);
    if (control && item->placement.touchable && Covers(*control, item->placement, pixel)) return &*item;
  }
  return nullptr;
}

bool Pointers::IsHeld(const Control& control) const {
  return std::ranges::any_of(
      fingers_, [&control](const Finger& finger) { return finger.control == &control && finger.pressed; });
}

void Pointers::Press(int id, Vec2 pixel) {
  const PlacedWidget* hit = Hit(UiTree::Collect(), pixel);
  auto* control = hit ? static_cast<Control*>(hit->widget) : nullptr;
  // A second finger on a held control is not recorded, so its later phases find no entry and are
  // ignored.
  if (!control || IsHeld(*control)) return;

  // A control that cannot act keeps the finger all the same, since it may yet scroll the list around it.
  const bool acts = CanAct(*control, hit->placement);
  const Finger& finger = fingers_.emplace_back(id, Pointer{pixel, pixel}, control, acts);
  if (acts) control->OnPress(finger.pointer);
}

void Pointers::Move(Finger& finger) {
  if (!finger.control) return;
  if (!finger.control->IsRunning()) {
    if (finger.pressed) finger.control->OnRelease();
    // The finger stays listed without a control until it lifts, so it does nothing more, whatever
    // it passes over.
    finger.control = nullptr;
    return;
  }

  const Vec2 moved = finger.pointer.position - finger.pointer.start;
  // Once set it stays set, even if the finger comes back. On a screen 1000 pixels high, a finger
  // slips when it is more than 18 pixels from its start.
  finger.slipped |= glm::length(moved) > kSlip * static_cast<float>(Screen::Height());
  if (Control* taker = finger.slipped && !finger.dragging ? FindDragTaker(*finger.control, moved) : nullptr) {
    // Set even when the taker is already held by another finger: the first control then keeps this
    // one, but its lift no longer clicks.
    finger.dragging = true;
    if (taker != finger.control && !IsHeld(*taker)) {
      if (finger.pressed) finger.control->OnRelease();
      finger.control = taker;
      finger.pressed = true;
      // The press is given at the starting point, so the hold that follows makes up the distance
      // covered before the drag was recognised.
      taker->OnPress({finger.pointer.start, finger.pointer.start});
    }
  }
  if (finger.pressed) finger.control->OnHold(finger.pointer);
}

// The release comes before the checks, so a pressed control hears of it even when the finger was
// cancelled or dragged. The checks only withhold the click.
void Pointers::Lift(const Finger& finger, bool cancelled) {
  Control* control = finger.control;
  if (!control || !finger.pressed) return;
  control->OnRelease();
  if (cancelled || finger.dragging || !CanAct(*control)) return;
  // Of two fingers that lift together, the first may have left the screen already.
  if (Screens::IsChanging()) return;

  // What came up over it meanwhile, such as a popup that another finger opened, has the say. A control
  // that slid from under a resting finger is still meant.
  const std::span<const PlacedWidget> placed = UiTree::Collect();
  const auto own = std::ranges::find(placed, control, &PlacedWidget::widget);
  if (own == placed.end() || !own->placement.touchable) return;
  const PlacedWidget* hit = Hit(placed, finger.pointer.position);
  // List positions stand for depth. With the control at 5, a resting finger over nothing or over
  // item 3 still clicks, but over item 8 it does not. A finger that slipped clicks only if the
  // control itself is under it.
  if (hit == &*own || (!finger.slipped && (!hit || hit < &*own))) control->OnClick();
}

}  // namespace zarvo
