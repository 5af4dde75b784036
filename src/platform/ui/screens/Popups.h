#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace zarvo {

// The root of a popup template.
class Popup final : public Component {
 public:
  // Raised when it has eased in.
  Event onShown;

  // Deactivates it at once, and destroys it when its picture has eased out.
  void Hide();

  void Describe(Fields& fields) override;
  void Expose(Actions& actions) override { actions("Hide", &Popup::Hide); }
  void OnEnable() override;

 private:
  float lifetime_ = 0;  // unscaled seconds after which it hides itself; 0 for never
};

// Opens and closes the popups, which lie above all else. The popup X is the template "Popups/X".
class Popups {
 public:
  // The sort order of the first popup. Each later one lies kOrderStep above the one before.
  static constexpr int kOrder = 1000;
  static constexpr int kOrderStep = 10;

  // A new instance, already enabled, for the caller to fill. Throws ContentError.
  static SceneObject& Show(std::string_view name);
  // The same, giving its content component.
  template <class Content>
  static Content& Show(std::string_view name) {
    return *Handle<Content>(Show(name).GetInChildren<Content>());
  }
  // Hides the oldest open popup of that name, if there is one.
  static void Hide(std::string_view name);

  static bool AnyVisible();
  static bool IsVisible(std::string_view name);
  // Oldest first.
  static std::vector<std::string> VisibleNames();

 private:
  // The oldest that is open and, unless the name is empty, so called.
  static SceneObject* Find(std::string_view name);

  Handle<SceneObject> layer_;
};

}  // namespace zarvo
