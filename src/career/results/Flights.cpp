/*
 * Sends copies of a prize model across the screen with tweens. Launch puts the copy on its
 * starting box, PosOver works out where it must end, and Move slides it there. The end point is
 * worked out once at launch, so the two boxes need not outlive the call and a target that moves
 * later is not followed.
 */
#include "career/results/Flights.h"

#include "platform/engine/Global.h"
#include "platform/engine/Random.h"
#include "platform/scene/Templates.h"
#include "platform/ui/layout/Box.h"

namespace zarvo {
namespace {

constexpr float kJumpSeconds = 0.5f;
constexpr float kJumpReach = 100;
constexpr float TIME_ANIM_COIN = 1;
constexpr float TIME_ANIM_DISC = 0.5f;
constexpr float kArrivingDiscScale = 0.7f;

Box& Launch(const SceneObject& model, SceneObject& parent, const Box& from) {
  Box& box = *Instantiate(model, &parent).Get<Box>();
  box.MoveToScreenPoint(from.ScreenRect().Center());
  return box;
}

// The `pos` with which the box lies on the target.
Vec2 PosOver(Box& box, const Box& target) {
  const Vec2 now = box.pos;
  // Lets the box do the conversion from screen to `pos` by really moving it, then puts it back
  // before returning.
  box.MoveToScreenPoint(target.ScreenRect().Center());
  return std::exchange(box.pos, now);
}

Tween Move(Box& box, Vec2 to, float seconds) {
  // The start is taken when Move is called, so a second Move carries on from wherever the first
  // one ended. The box is held by reference and must live as long as the tween.
  return box.Animate(seconds,
                     [&box, from = box.pos, to](float progress) { box.pos = glm::mix(from, to, progress); });
}

}  // namespace

void FlyCoin(const SceneObject& model, SceneObject& parent, const Box& from, const Box& to) {
  Box& coin = Launch(model, parent, from);
  Random& random = Global<Random>();
  const Vec2 jump{random.Range(-kJumpReach, kJumpReach), random.Range(-kJumpReach, kJumpReach)};
  Move(coin, coin.pos + jump, kJumpSeconds)
      .SetEase(Ease::OutBack)
      .OnComplete([&coin, target = PosOver(coin, to)] {
        Move(coin, target, TIME_ANIM_COIN).OnComplete([&coin] { coin.Object().Destroy(); });
      });
}

void FlyDisc(const SceneObject& model, SceneObject& parent, const Box& from, const Box& to,
             std::function<void()> arrived) {
  Box& disc = Launch(model, parent, from);
  // Runs beside the move for the same 0.5 s, so the disc reaches its smallest size as it lands.
  TweenScale(disc.Object(), Vec3(kArrivingDiscScale), TIME_ANIM_DISC);
  Move(disc, PosOver(disc, to), TIME_ANIM_DISC).OnComplete([&disc, arrived = std::move(arrived)] {
    disc.Object().Destroy();
    // Called without a check, so `arrived` must hold a function.
    arrived();
  });
}

}  // namespace zarvo
