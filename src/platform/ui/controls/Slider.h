#pragma once

#include "platform/ui/controls/Control.h"

namespace zarvo {

class Box;
class Image;

// A value that follows the finger from the left of its rectangle to the right.
class Slider final : public Control {
 public:
  // With the value, whenever it changes: by a finger or by SetValue.
  Event onChange;
  Event onPress;
  Event onRelease;

  float Value() const { return value_; }
  void SetValue(float value);

  void OnPress(const Pointer& pointer) override;
  void OnHold(const Pointer& pointer) override;
  void OnRelease() override { onRelease(value_); }
  bool TakesDrag(Vec2) const override { return true; }
  void Describe(Fields& fields) override;
  void Awake() override { ShowValue(); }

 private:
  void ShowValue() const;

  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
  Handle<Image> fill_;
  Handle<Box> handle_;
};

}  // namespace zarvo
