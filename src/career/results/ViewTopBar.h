#pragma once

#include "platform/scene/Component.h"

namespace zarvo {

class Text;

// The coins and discs at the top of a screen, as they are in every frame.
class ViewTopBar final : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override { Update(); }
  void Update() override;

 private:
  Handle<Text> textCoin, textDisc;
};

}  // namespace zarvo
