#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/layout/Placement.h"

namespace zarvo {

class Painter;

// A component of the UI. Widgets do not step: they are asked for their place and their look only
// when a frame is drawn or a finger comes down, so a UI that nobody sees costs nothing.
class Widget : public Component {
 public:
  // Changes the placement of its object and so of all below it.
  virtual void Adjust(Placement&) const {}
  virtual void Draw(Painter&, const Placement&) const {}
};

// What a Box that fits its content takes its size from.
class Measurable {
 public:
  virtual float ContentWidth() const = 0;
  virtual float ContentHeight(float width) const = 0;

 protected:
  ~Measurable() = default;
};

}  // namespace zarvo
