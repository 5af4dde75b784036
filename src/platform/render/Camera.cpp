/*
 * Turns the object's pose and the lens fields into matrices, and converts between screen and world
 * points. Both routes rest on HalfExtent and Offset, so a change to fit, shift or pivot reaches
 * drawing and picking alike; WorldToScreenPoint and ScreenToWorldPoint must stay inverses of each
 * other.
 */
#include "platform/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/device/Screen.h"

namespace zarvo {

Camera* Camera::Main() {
  Camera* found = nullptr;
  for (Camera* camera : Running()) {
    if (camera->main && (!found || camera->Serial() > found->Serial())) found = camera;
  }
  return found;
}

Vec2 Camera::PixelSize() const { return target ? target->Size() : Vec2(Screen::Size()); }

Mat4 Camera::View() const {
  // The inverse of a turn and a move, built directly; the object's scale plays no part.
  const Quat back = glm::conjugate(Object().Rotation());
  Mat4 view = glm::mat4_cast(back);
  view[3] = Vec4(back * -Object().Position(), 1);
  return view;
}

Mat4 Camera::Projection() const {
  const Vec2 half = HalfExtent(nearClip);
  const Mat4 centred = orthographicSize > 0
                           ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                           : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
  // In clip space a translation is multiplied by w, so after the divide the picture moves by the
  // same amount at every depth.
  return glm::translate(Mat4(1), Vec3(Offset(), 0)) * centred;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  // Keeps a point level with the camera from dividing by zero.
  constexpr float kNearest = 1e-4f;
  const Vec3 local = glm::conjugate(Object().Rotation()) * (world - Object().Position());
  const Vec2 size = PixelSize();
  Vec2 point =
      (Vec2(local) / HalfExtent(std::max(std::abs(local.z), kNearest)) + Offset() + 1.0f) * 0.5f * size;
  // Puts a point that is behind at least a whole screen height below the bottom edge.
  if (local.z <= 0) point.y = std::min(point.y, -size.y);
  return {point, local.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Vec2 across = (Vec2(screen) / PixelSize() * 2.0f - 1.0f - Offset()) * HalfExtent(screen.z);
  return Object().Position() + Object().Rotation() * Vec3(across, screen.z);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  const Vec3 origin = ScreenToWorldPoint({screen, nearClip});
  // The second point lies one unit deeper on the same pixel, which gives parallel rays in an
  // orthographic view and spreading ones in perspective.
  return {origin, glm::normalize(ScreenToWorldPoint({screen, nearClip + 1}) - origin)};
}

Vec2 Camera::HalfExtent(float distance) const {
  const float height =
      orthographicSize > 0 ? orthographicSize : std::tan(glm::radians(fieldOfView) / 2) * distance;
  return Growth() * Vec2(height * kReferenceAspect, height);
}

Vec2 Camera::Growth() const {
  const Vec2 size = PixelSize();
  const float aspect = size.x / size.y;
  const bool holdsWidth = fit == Fit::Width || (fit == Fit::Contain && aspect < kReferenceAspect) ||
                          (fit == Fit::Cover && aspect > kReferenceAspect);
  // On a 4:3 screen, holding the width makes the view 4/3 as tall and leaves its width factor at
  // 1; holding the height gives 3/4 and 1.
  const float height = holdsWidth ? kReferenceAspect / aspect : 1;
  return {height * aspect / kReferenceAspect, height};
}

// With pivot {0, -1} and a view 4/3 as tall, y is -(1 - 3/4) = -0.25. What lay at -1 shrinks to
// -0.75, and the offset brings it back to -1.
Vec2 Camera::Offset() const { return shift + pivot * (1.0f - 1.0f / Growth()); }

void Camera::Describe(Fields& fields) {
  fields("fieldOfView", fieldOfView);
  fields("orthographicSize", orthographicSize);
  fields("fit", fit);
  fields("shift", shift);
  fields("pivot", pivot);
  fields("nearClip", nearClip);
  fields("farClip", farClip);
  fields("layers", layers);
  fields("main", main);
  fields("overlay", overlay);
  fields("stack", stack);
  fields("depth", depth);
  fields("clear", clear);
  fields("background", background);
  fields("postProcessing", postProcessing);
  fields("target", target);
}

}  // namespace zarvo
