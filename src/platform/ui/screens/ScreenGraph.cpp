/*
 * Moves between screens along the edges of the current one, while `covered_` holds the screen left
 * in view behind it. A covered screen stays active with its widgets enabled, so it is still drawn,
 * while its other enabled components wait in `suspended_` until Uncover switches them back on.
 */
#include "platform/ui/screens/ScreenGraph.h"

#include "platform/device/Input.h"
#include "platform/ui/layout/Widget.h"
#include "platform/ui/screens/Screens.h"

namespace zarvo {

void ScreenGraph::Follow(std::string_view event) {
  const Node* from = NodeOf(current_);
  if (!from) return;
  const auto edge = from->on.find(event);
  if (edge == from->on.end()) return;

  SceneObject& next = *edge->second;
  const Node* to = NodeOf(&next);
  SceneObject* behind = to ? to->over.Get() : nullptr;

  if (current_ == behind) {
    Cover(*behind);
  } else {
    current_->SetActive(false);
    if (covered_ && covered_ != behind) {
      // Going back to the covered screen keeps it active, and going elsewhere hides it. Hiding
      // comes before Uncover, so that its components are not switched on while it still shows.
      covered_->SetActive(covered_ == &next);
      Uncover();
    }
  }
  current_ = &next;
  Input::ForgetKeyDown(Key::Escape);
  next.SetActive(true);
}

void ScreenGraph::Describe(Fields& fields) {
  fields.Required("boot", boot_);
  fields.Required("screens", nodes_);
}

void ScreenGraph::Start() {
  for (const Node& node : nodes_) {
    if (node.screen == boot_) continue;
    node.screen->SetActive(true);
    node.screen->SetActive(false);
  }
  current_ = boot_;
  Global<Screens>().graph_ = this;
  boot_->SetActive(true);
}

void ScreenGraph::Node::Describe(Fields& fields) {
  fields.Required("screen", screen);
  fields("over", over);
  fields("on", on);
}

const ScreenGraph::Node* ScreenGraph::NodeOf(const SceneObject* screen) const {
  const auto found =
      std::ranges::find_if(nodes_, [screen](const Node& node) { return node.screen == screen; });
  return found != nodes_.end() ? &*found : nullptr;
}

void ScreenGraph::Cover(SceneObject& screen) {
  covered_ = &screen;
  for (const auto& component : screen.Components()) {
    // Components that are already disabled are not recorded, so Uncover leaves them off.
    if (!component->IsEnabled() || dynamic_cast<const Widget*>(component.get())) continue;
    suspended_.emplace_back(component.get());
    component->SetEnabled(false);
  }
}

void ScreenGraph::Uncover() {
  covered_ = nullptr;
  for (Component* component : std::exchange(suspended_, {})) {
    if (component) component->SetEnabled(true);
  }
}

}  // namespace zarvo
