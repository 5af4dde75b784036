#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace zarvo {

// The screens, which are scene objects, and the events that lead from one to another.
class ScreenGraph final : public Component {
 public:
  SceneObject* Current() const { return current_; }
  // Hides the current screen and shows the one that the event leads to, if there is such an edge.
  void Follow(std::string_view event);

  void Describe(Fields& fields) override;
  // Wakes, enables and disables every screen but the boot screen, then shows that.
  void Start() override;

 private:
  struct Node {
    Handle<SceneObject> screen;
    // The screen that stays in view behind this one, with its own components disabled.
    Handle<SceneObject> over;
    StringMap<Handle<SceneObject>> on;

    void Describe(Fields& fields);
  };

  const Node* NodeOf(const SceneObject* screen) const;
  void Cover(SceneObject& screen);
  void Uncover();

  Handle<SceneObject> boot_;
  std::vector<Node> nodes_;

  Handle<SceneObject> current_;
  Handle<SceneObject> covered_;
  std::vector<Handle<Component>> suspended_;
};

}  // namespace zarvo
