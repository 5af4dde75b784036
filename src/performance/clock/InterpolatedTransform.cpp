/*
 * Blends an object's last two recorded poses by a factor that all such objects share. Each pair of
 * slots is written in turn, and ^ 1 flips between newer and older. A fixed step starts by putting
 * back the newer pose, because Update leaves a blended one on the object.
 */
#include "performance/clock/InterpolatedTransform.h"

namespace zarvo {

void InterpolationController::FixedUpdate() {
  m_newTimeIndex ^= 1;
  m_lastFixedUpdateTimes[m_newTimeIndex] = Time::FixedNow();
}

void InterpolationController::Update() {
  const double newer = m_lastFixedUpdateTimes[m_newTimeIndex];
  const double older = m_lastFixedUpdateTimes[m_newTimeIndex ^ 1];
  // Steps at 1.00 and 1.02 with a frame at 1.03 give 0.01 / 0.02 = 0.5. Equal times would divide
  // by zero, so they give the newer pose.
  Global<Shared>().factor =
      newer == older ? 1 : Clamp01(static_cast<float>((Time::Now() - newer) / (newer - older)));
}

void InterpolatedTransform::ForgetPreviousTransforms() {
  // With both slots equal, no blend leads back to the old place.
  m_lastTransforms.fill(CurrentPose());
  m_newTransformIndex = 0;
}

void InterpolatedTransform::LateFixedUpdate() {
  m_newTransformIndex ^= 1;
  m_lastTransforms[m_newTransformIndex] = CurrentPose();
}

void InterpolatedTransform::Update() {
  const Pose& newer = m_lastTransforms[m_newTransformIndex];
  const Pose& older = m_lastTransforms[m_newTransformIndex ^ 1];
  const float factor = InterpolationController::InterpolationFactor();
  Apply({Lerp(older.position, newer.position, factor), glm::slerp(older.rotation, newer.rotation, factor),
         Lerp(older.scale, newer.scale, factor)});
}

InterpolatedTransform::Pose InterpolatedTransform::CurrentPose() const {
  return {Object().LocalPosition(), Object().LocalRotation(), Object().LocalScale()};
}

void InterpolatedTransform::Apply(const Pose& pose) const {
  Object().SetLocalPosition(pose.position);
  Object().SetLocalRotation(pose.rotation);
  Object().SetLocalScale(pose.scale);
}

}  // namespace zarvo
