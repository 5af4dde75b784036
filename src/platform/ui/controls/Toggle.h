#pragma once

#include "platform/ui/controls/Button.h"

namespace zarvo {

// A button that is on or off, and shows one object for each.
class Toggle final : public Button {
 public:
  // With 1 or 0.
  Event onChange;

  bool IsOn() const { return on_; }
  void SetOn(bool on);

  void OnClick() override;
  void Describe(Fields& fields) override;
  void Awake() override { ShowState(); }

 private:
  void ShowState() const;

  bool on_ = false;
  Handle<SceneObject> onLook_;
  Handle<SceneObject> offLook_;
};

}  // namespace zarvo
