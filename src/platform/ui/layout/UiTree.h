#pragma once

#include <span>
#include <vector>

#include "platform/ui/layout/Widget.h"

namespace zarvo {

class Canvas;

struct PlacedWidget {
  Widget* widget = nullptr;
  Placement placement;
  int sequence = 0;  // in the scene tree
};

// Works out where the objects of the UI are. Nothing is kept from call to call, so no answer is stale.
class UiTree {
 public:
  // For any object below a canvas, active or not.
  static Placement PlacementOf(const SceneObject& object);
  // The enabled widgets of all that is on show, from back to front. Good until the next call.
  static std::span<const PlacedWidget> Collect();

 private:
  friend class Canvas;

  static Placement PlaceRoot(const SceneObject& object, const Canvas* canvas);
  static Placement PlaceChild(const SceneObject& object, const Placement& parent, bool arranged);
  static void Adjust(const SceneObject& object, Placement& placement);
  // Whether the object has a Layout.
  static bool ArrangeChildren(const SceneObject& object, const Placement& placement);
  void Visit(const SceneObject& object, const Placement& placement);

  std::vector<const Canvas*> canvases_;  // the running ones
  std::vector<PlacedWidget> placed_;
};

}  // namespace zarvo
