#pragma once

#include <cstdint>

#include "platform/anim/Ease.h"
#include "platform/ui/layout/Widget.h"

namespace zarvo {

// Eases its object in whenever it becomes active, and out after it was deactivated, on unscaled time.
// Only the picture lingers: to the game and to fingers the object is gone at once.
class Reveal final : public Widget {
 public:
  // How long the picture stays after the object.
  static constexpr float kLeaveSeconds = 0.18f;

  float seconds = 0.25f;
  float delay = 0;
  // Where it comes from and goes to: this far away, this large and this opaque.
  Vec2 from;
  float scale = 1;
  float alpha = 0;
  Ease ease = Ease::OutCubic;

  // Whether the picture of that inactive object still lingers.
  static bool IsLeaving(const SceneObject& object);

  void Adjust(Placement& placement) const override;
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  double shownAt_ = 0;
  std::int64_t shownInFrame_ = 0;
  double goneAt_ = 0;
};

}  // namespace zarvo
