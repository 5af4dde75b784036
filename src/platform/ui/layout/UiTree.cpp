/*
 * Computes placements from the root down. PlacementOf climbs to the root by recursion and works
 * back along that one branch, while Collect walks what is on show beneath the root canvases. Both
 * have a parent's Layout write its slots just before PlaceChild reads them, so a slot should be
 * relied on only within that sequence.
 */
#include "platform/ui/layout/UiTree.h"

#include "platform/device/Screen.h"
#include "platform/ui/layout/Box.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/Reveal.h"

namespace zarvo {
namespace {

bool IsBelowCanvas(const SceneObject& object) {
  return object.Parent() && object.Parent()->GetInParents<Canvas>();
}

}  // namespace

Placement UiTree::PlacementOf(const SceneObject& object) {
  if (!IsBelowCanvas(object)) return PlaceRoot(object, object.Get<Canvas>());
  const Placement parent = PlacementOf(*object.Parent());
  return PlaceChild(object, parent, ArrangeChildren(*object.Parent(), parent));
}

std::span<const PlacedWidget> UiTree::Collect() {
  UiTree& tree = Global<UiTree>();
  tree.placed_.clear();
  for (const Canvas* canvas : tree.canvases_) {
    // Visit reaches a nested canvas from its root, so starting there too would list its widgets
    // twice.
    if (!IsBelowCanvas(canvas->Object())) tree.Visit(canvas->Object(), PlaceRoot(canvas->Object(), canvas));
  }
  // The sequence number breaks ties, because this sort does not keep equal items in their order.
  std::ranges::sort(tree.placed_, {},
                    [](const PlacedWidget& item) { return std::pair(item.placement.order, item.sequence); });
  return tree.placed_;
}

Placement UiTree::PlaceRoot(const SceneObject& object, const Canvas* canvas) {
  // At least one pixel a side, since the scale is derived from this and divided by below.
  const Vec2 screen = glm::max(Vec2(Screen::Width(), Screen::Height()), Vec2(1));
  const float scale = canvas ? canvas->ScaleFor(screen) : 1;
  const Vec2 half = screen * 0.5f;
  // The origin is the middle of the screen: at 1920 x 1080 and scale 2, the rectangle runs from
  // (-480, -270) to (480, 270).
  Placement placement{
      .axes = glm::mat2(scale), .origin = half, .rect = {-half / scale, half / scale}, .clip = {{}, screen}};
  Adjust(object, placement);
  return placement;
}

Placement UiTree::PlaceChild(const SceneObject& object, const Placement& parent, bool arranged) {
  Placement placement = parent;
  Vec2 pivot = parent.rect.Center();
  if (const Box* box = object.Get<Box>()) {
    const Rect room = arranged && !box->loose ? box->slot_ : parent.rect;
    const Rect anchored = box->margin.Inside(
        {room.min + box->anchor.min * room.Size(), room.min + box->anchor.max * room.Size()});
    const Vec2 size = box->SizeIn(room.Size());
    pivot = anchored.min + anchored.Size() * box->Pivot() + box->pos;
    // Measured from the pivot: a width of 200 with a pivot of 0.25 runs from -50 to 150.
    placement.rect = {-size * box->Pivot(), size * (1.0f - box->Pivot())};
  } else {
    placement.rect = {parent.rect.min - pivot, parent.rect.max - pivot};
  }

  const glm::mat3 turn = glm::mat3_cast(object.LocalRotation());
  const Vec3 scale = object.LocalScale();
  placement.origin = parent.ToScreen(pivot + Vec2(object.LocalPosition()));
  // Only the x and y parts of the turned axes are kept, so a turn about x or y narrows the object
  // without perspective.
  placement.axes = parent.axes * glm::mat2(Vec2(turn[0]) * scale.x, Vec2(turn[1]) * scale.y);
  // A picture that is easing out is placed like the rest but lets fingers through. So does all
  // below it, since children start from a copy of this placement.
  placement.touchable &= object.IsActive() && !object.IsDoomed();
  Adjust(object, placement);
  return placement;
}

void UiTree::Adjust(const SceneObject& object, Placement& placement) {
  for (const auto& component : object.Components()) {
    const auto* widget = dynamic_cast<const Widget*>(component.get());
    if (widget && widget->IsEnabled()) widget->Adjust(placement);
  }
}

bool UiTree::ArrangeChildren(const SceneObject& object, const Placement& placement) {
  const Layout* layout = object.Children().empty() ? nullptr : object.Get<Layout>();
  if (!layout || !layout->IsEnabled()) return false;
  layout->Arrange(placement.rect);
  return true;
}

void UiTree::Visit(const SceneObject& object, const Placement& placement) {
  for (const auto& component : object.Components()) {
    auto* widget = dynamic_cast<Widget*>(component.get());
    if (widget && widget->IsEnabled())
      placed_.push_back({widget, placement, static_cast<int>(placed_.size())});
  }
  const bool arranged = ArrangeChildren(object, placement);
  for (const auto& child : object.Children()) {
    if (child->IsActiveSelf() || Reveal::IsLeaving(*child))
      Visit(*child, PlaceChild(*child, placement, arranged));
  }
}

}  // namespace zarvo
