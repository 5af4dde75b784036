#pragma once

#include "core/define/Flow.h"
#include "core/text/UIButtonLang.h"

namespace zarvo {

// The language picker. It takes one choice each time that it is opened, and then closes.
class UI_Languages final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Expose(Actions& actions) override { actions("HideLanguageScreen", &UI_Languages::HideLanguageScreen); }
  void OnEnable() override;

  void SetLanguages(Language newLang);
  void HideLanguageScreen() { (root_ ? *root_ : Object()).SetActive(false); }

 private:
  void MakeButtons();
  void ShowChoice(Language chosen);

  Handle<SceneObject> root_;  // of the panel; by default this object
  Handle<SceneObject> transLangGroup;
  Handle<UIButtonLang> buttonTemplate_;
  std::vector<Handle<UIButtonLang>> buttons_;  // by Language
  bool isClickButton = false;
};

}  // namespace zarvo
