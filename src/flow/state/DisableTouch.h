#pragma once

#include "platform/scene/Component.h"

namespace zarvo {

// A sheet over the whole screen that swallows touches while it is shown. Game shows and hides it.
class DisableTouch final : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("loadingIcon", loadingIcon); }

  void SetEnable(bool isEnable, bool hasLoadingIcon);
  bool IsEnable() const { return Object().IsActiveSelf(); }
  // A finger went down in this frame, whether or not the sheet is shown.
  static bool HasAnyTouch();

 private:
  Handle<SceneObject> loadingIcon;  // inactive in the scene
};

}  // namespace zarvo
