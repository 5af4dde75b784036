#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/ui/controls/Control.h"

namespace zarvo {

struct PlacedWidget;

// A control that a tap would work, if nothing lay over it.
struct TapSpot {
  // Its object's name. Of several that can be tapped, the second is "Name#2", and so on.
  std::string name;
  Vec2 pixel;
  bool covered = false;
};

// Hands each finger to the topmost control under it, and turns its moves into holds, drags and clicks.
class Pointers {
 public:
  // The interactable buttons and text inputs that are in view, from back to front.
  static std::vector<TapSpot> TapSpots();
  // Whether a finger that came down there would go to a control.
  static bool IsOverControl(Vec2 pixel);

  // For the engine's loop: routes this frame's touches.
  void Route();

 private:
  struct Finger {
    int id = 0;
    Pointer pointer;
    Handle<Control> control;
    bool pressed = false;  // the control was told of it
    bool slipped = false;
    bool dragging = false;
  };

  // Null over no control.
  static const PlacedWidget* Hit(std::span<const PlacedWidget> placed, Vec2 pixel);
  bool IsHeld(const Control& control) const;
  void Press(int id, Vec2 pixel);
  void Move(Finger& finger);
  void Lift(const Finger& finger, bool cancelled);

  std::vector<Finger> fingers_;  // those that a control has
};

}  // namespace zarvo
