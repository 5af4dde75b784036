#pragma once

#include <array>

#include "platform/scene/Component.h"

namespace zarvo {

// Says how far the frame has got from the latest fixed step towards the next.
class InterpolationController final : public Component {
 public:
  static float InterpolationFactor() { return Global<Shared>().factor; }

  void FixedUpdate() override;
  void Update() override;

 private:
  struct Shared {
    float factor = 1;
  };

  std::array<double, 2> m_lastFixedUpdateTimes{};
  int m_newTimeIndex = 0;
};

// Draws an object that moves in fixed steps between its last two poses, and so one step late. It
// runs before whatever moves the object, and needs an InterpolatedTransformUpdater beside it.
class InterpolatedTransform final : public Component {
 public:
  // For after the object was moved by hand.
  void ForgetPreviousTransforms();
  void LateFixedUpdate();

  void OnEnable() override { ForgetPreviousTransforms(); }
  void FixedUpdate() override { Apply(m_lastTransforms[m_newTransformIndex]); }
  void Update() override;

 private:
  struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };

  Pose CurrentPose() const;
  void Apply(const Pose& pose) const;

  std::array<Pose, 2> m_lastTransforms;
  int m_newTransformIndex = 0;
};

// Records the pose after everything else in the fixed step has run.
class InterpolatedTransformUpdater final : public Component {
 public:
  void Awake() override { m_interpolatedTransform = Object().Get<InterpolatedTransform>(); }
  void FixedUpdate() override { m_interpolatedTransform->LateFixedUpdate(); }

 private:
  Handle<InterpolatedTransform> m_interpolatedTransform;
};

}  // namespace zarvo
