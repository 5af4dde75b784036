#pragma once

#include "core/define/Flow.h"
#include "platform/scene/Component.h"

namespace zarvo {

// Gives the Text on its object the current language's font, and the text whose key is the object's name.
class LocalizationText final : public Component {
 public:
  bool isUpdateLoc = true;  // off for a label that code fills

  void Describe(Fields& fields) override;
  void OnEnable() override { UpdateText(); }
  void Start() override { UpdateText(); }

  void UpdateText();

 private:
  Define::FONT font = Define::FONT::BOLD;
};

}  // namespace zarvo
