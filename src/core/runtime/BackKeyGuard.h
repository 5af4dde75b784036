#pragma once

namespace zarvo {

// Keeps the back key from acting on a screen just after it has closed a popup.
class BackKeyGuard {
 public:
  static constexpr float TIME_BACK_KEY_ACTIVE = 0.5f;

  // Once a frame.
  void Update();
  // The key went down in this frame, and no popup has been visible for a while.
  bool IsActiveBackKey() const;

 private:
  float timeBackKeyActive = 0;
};

}  // namespace zarvo
