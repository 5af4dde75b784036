#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace zarvo {

class Box;

// The notice that the back key is refused, on a banner as wide as the language needs.
class PopupCannotBack final : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;

 private:
  Handle<Box> rectTransBG;
  Asset<Sprite> spriteBG;
  Asset<Sprite> spriteBGShort;
};

}  // namespace zarvo
