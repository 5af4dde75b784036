#pragma once

#include <functional>
#include <string_view>

#include "platform/scene/Component.h"

// The contents of the popups that say one thing. Their templates close them.
namespace zarvo {

class Text;

// A message with an OK button.
class PopupOK final : public Component {
 public:
  void SetTextContent(std::string_view key) const;
  void Describe(Fields& fields) override;

 private:
  Handle<Text> textContent;
};

// A question.
class PopupYesNo final : public Component {
 public:
  // Shows the popup with the question of that key.
  static void Ask(std::string_view key, std::function<void()> onYes);

  void SetTextContent(std::string_view key) const;
  void SetCallBackYes(std::function<void()> action) { callbackYes = std::move(action); }
  void OnYes();

  void Describe(Fields& fields) override;
  void Expose(Actions& actions) override { actions("OnYes", &PopupYesNo::OnYes); }

 private:
  Handle<Text> textContent;
  std::function<void()> callbackYes;
};

// A message that is shown as it is given.
class PopupGeneration final : public Component {
 public:
  void SetTextContent(std::string_view text) const;
  void Describe(Fields& fields) override;

 private:
  Handle<Text> textContent;
};

}  // namespace zarvo
