/*
 * Turns the listed models by the sideways travel of a finger that pressed this control. A press
 * stores where the finger is, Update turns the travel since the last frame into a yaw, and a
 * release ends it.
 */
#include "career/wardrobe/CharRotator.h"

#include "platform/device/Input.h"
#include "platform/device/Screen.h"

namespace zarvo {
namespace {

// For a drag to the right that is as long as the screen is high.
constexpr float kDegreesPerScreenHeight = -500;
constexpr Vec3 kFacingViewer{0, 180, 0};

}  // namespace

void CharRotator::SetRotate(bool allowed) {
  isRotate = allowed;
  if (hint_) hint_->SetActive(allowed);
  for (SceneObject* model : Character3DList) model->SetRotation(FromEuler(kFacingViewer));
}

void CharRotator::OnPress(const Pointer& pointer) {
  _isRotating = true;
  // Update measures from the primary touch, so the reference is taken from it too; the pressing
  // pointer only stands in when there is none.
  const Touch* primary = Input::Pointer();
  _mouseReference = primary ? primary->position : pointer.position;
}

void CharRotator::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("Character3DList", Character3DList);
  fields("hint", hint_);
}

void CharRotator::Update() {
  const Touch* primary = Input::Pointer();
  if (!_isRotating || !isRotate || !primary) return;
  const Vec2 _mouseOffset = primary->position - std::exchange(_mouseReference, primary->position);
  // On a screen 1000 high, 100 to the right gives 100 / 1000 * -500 = -50 degrees.
  const Vec3 _rotation{0, _mouseOffset.x / Screen::Size().y * kDegreesPerScreenHeight, 0};
  for (SceneObject* model : Character3DList)
    model->SetLocalRotation(model->LocalRotation() * FromEuler(_rotation));
}

}  // namespace zarvo
