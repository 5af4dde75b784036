#pragma once

#include <vector>

#include "platform/ui/controls/Control.h"

namespace zarvo {

// The area over which a dragging finger turns a member's model.
class CharRotator final : public Control {
 public:
  std::vector<Handle<SceneObject>> Character3DList;

  // Either way the models face the viewer again.
  void SetRotate(bool allowed);

  void OnPress(const Pointer& pointer) override;
  void OnRelease() override { _isRotating = false; }
  bool TakesDrag(Vec2) const override { return true; }
  void Describe(Fields& fields) override;
  void Update() override;

 private:
  Handle<SceneObject> hint_;  // shown while turning is allowed

  Vec2 _mouseReference;
  bool _isRotating = false;
  bool isRotate = true;
};

}  // namespace zarvo
