#pragma once

#include <span>
#include <vector>

#include "platform/base/Math.h"

namespace zarvo {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;  // a screen point
  Vec2 delta;     // since the last frame

  bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

// Turns what fingers do, whenever they do it, into one phase per finger per frame. What does not fit
// into a frame waits for the next, so that the quickest tap and the quickest flick are seen whole.
class Fingers {
 public:
  // `position` is in fractions of the screen; Ended and Canceled ignore it.
  void Report(int id, TouchPhase phase, Vec2 position = {});
  // Drops what has not been seen yet and cancels every finger that is down.
  void CancelAll();

  void BeginFrame(Vec2 screenSize);
  // In the order in which they went down.
  std::span<const Touch> Touches() const { return touches_; }

 private:
  struct Change {
    int id;
    TouchPhase phase;
    Vec2 position;
  };

  // False when the change has to wait.
  bool Apply(const Change& change, Vec2 screenSize);

  std::vector<Change> waiting_;
  std::vector<Touch> touches_;
};

}  // namespace zarvo
