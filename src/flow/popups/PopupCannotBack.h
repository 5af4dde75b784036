#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace zarvo {

class Box;

// The notice that the back key is refused, on a banner as wide as the language needs.
class PopupCannotBack final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void OnEnable() override;
  // Keeps the banner above the loader's strip along the bottom, which may come up while it is shown.
  void Update() override;

 private:
  Handle<Box> rectTransBG;
  // Of the banner's foot, in the canvas's units: its own, and the one over the loader's strip.
  float footHeight_ = 0;
  float raisedHeight = 0;
  Asset<Sprite> spriteBG;
  Asset<Sprite> spriteBGShort;
};

}  // namespace zarvo
