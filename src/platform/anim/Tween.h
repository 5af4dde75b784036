#pragma once

#include <cstdint>
#include <functional>
#include <list>

#include "platform/anim/Ease.h"
#include "platform/base/Math.h"
#include "platform/scene/Handle.h"

namespace zarvo {

class SceneObject;
struct TweenState;

// Names a tween or a delayed call. It is a plain value, and does nothing once the tween is over.
// A tween first moves in the frame after its start.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;

  // Ease::OutQuad unless set.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  // Runs on at time scale 0.
  Tween SetUnscaled() const;
  // With `yoyo`, every second pass runs backwards.
  Tween SetLoops(int passes, bool yoyo = false) const;
  Tween OnComplete(std::function<void()> action) const;

  bool IsActive() const;
  // Ends it where it is.
  void Kill() const;
  // Ends it at its end, with its completion.
  void Complete() const;

 private:
  friend class Tweens;
  Tween(TweenState& state, std::uint64_t id) : state_(&state), id_(id) {}

  TweenState* state_ = nullptr;
  std::uint64_t id_ = 0;
};

// These belong to the object, and start from where it is now.
Tween TweenLocalPosition(SceneObject& object, Vec3 to, float seconds);
Tween TweenPosition(SceneObject& object, Vec3 to, float seconds);
Tween TweenScale(SceneObject& object, Vec3 to, float seconds);

struct TweenState {
  std::uint64_t id = 0;  // 0 once it is over
  Handle<const Living> owner;
  std::function<void(float)> apply;
  std::function<void()> completed;
  std::int64_t startFrame = 0;
  double elapsed = 0;  // negative during the delay
  float seconds = 0;
  int passes = 1;
  Ease ease = Ease::OutQuad;
  bool yoyo = false;
  bool unscaled = false;
};

// The running tweens, advanced once a frame in the order in which they were started.
class Tweens {
 public:
  Tween Start(const Living& owner, float seconds, std::function<void(float)> apply);
  void KillAll(const Living& owner);
  void Advance();

 private:
  // States move between the two lists and are never freed, so a Tween can always look at its own.
  std::list<TweenState> running_;
  std::list<TweenState> spare_;
  std::uint64_t started_ = 0;
};

}  // namespace zarvo
