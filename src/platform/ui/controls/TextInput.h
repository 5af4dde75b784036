#pragma once

#include <string>
#include <string_view>

#include "platform/ui/controls/Control.h"

namespace zarvo {

class Text;

// A line of text that the player types. A tap gives it the keyboard; Return, a touch elsewhere or its
// hiding takes it away. A field with `autoFocus` is the only one on its screen: it has the keyboard
// whenever it is shown, and Return or a touch elsewhere only ends an edit. A field that is not
// interactable takes no keys.
class TextInput final : public Control {
 public:
  // Both with the text: after every change, and when it loses the keyboard to the player's doing.
  Event onChange;
  Event onEndEdit;

  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);
  void Focus();

  void OnClick() override { Focus(); }
  bool IsTappable() const override { return true; }
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override { Blur(); }

 private:
  void Blur();
  // The text with this frame's keys applied.
  std::string Edited() const;
  bool TouchedElsewhere() const;
  void ShowText() const;

  Handle<Text> label_;
  Handle<SceneObject> placeholder_;
  Handle<SceneObject> caret_;  // a child of the label, centred on it
  int maxLength_ = 64;         // in characters
  bool digitsOnly_ = false;
  bool autoFocus_ = false;

  std::string text_;
  bool focused_ = false;
};

}  // namespace zarvo
