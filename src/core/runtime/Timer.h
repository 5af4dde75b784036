#pragma once

#include <algorithm>

namespace zarvo {

// A countdown in seconds that its owner steps, with scaled or unscaled time. A new one is finished
// and has no finish to report.
class Timer {
 public:
  void SetDuration(float seconds) {
    duration = seconds;
    Reset();
  }

  void Reset() {
    timer = duration;
    overhead = 0;
    isDone = false;
  }

  void Update(float seconds) {
    if (timer == 0) return;
    timer -= seconds;
    if (timer < 0) {
      overhead = -timer;
      timer = 0;
    }
  }

  // Ends it now; JustFinished still reports that once.
  void SetTimerDone() {
    timer = 0;
    overhead = -duration;
  }

  bool IsDone() const { return timer == 0; }

  // True once for each finish.
  bool JustFinished() {
    if (timer > 0 || isDone) return false;
    return isDone = true;
  }

  // The seconds left.
  float GetTime() const { return timer; }
  float GetDuration() const { return duration; }
  // How far the last step went past the finish.
  float GetOverhead() const { return overhead; }

  // From 1 when armed down to 0.
  float GetTimePercent() {
    if (duration == 0) return 0;
    timer = std::max(timer, 0.0f);
    return timer / duration;
  }

 private:
  float timer = 0;
  float duration = 0;
  float overhead = 0;
  bool isDone = true;
};

}  // namespace zarvo
