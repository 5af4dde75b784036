/*
 * Popups are children of one layer, and its child list is the record of what is open: active
 * children are open, while hidden ones ease out until their timer destroys them. Show adds a
 * child, by default ordered above the rest, and the queries search the list from its start.
 */
#include "platform/ui/screens/Popups.h"

#include "platform/base/Error.h"
#include "platform/scene/Templates.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/Reveal.h"

namespace zarvo {

void Popup::Hide() {
  // A second call, perhaps when the lifetime runs out after a manual Hide, must not schedule
  // another Destroy.
  if (!Object().IsActiveSelf()) return;
  KillTweens();
  Object().SetActive(false);
  After(Reveal::kLeaveSeconds, [this] { Object().Destroy(); }).SetUnscaled();
}

void Popup::Describe(Fields& fields) {
  fields("lifetime", lifetime_);
  fields("onShown", onShown);
}

void Popup::OnEnable() {
  const Reveal* reveal = Object().Get<Reveal>();
  After(reveal ? reveal->delay + reveal->seconds : 0, [this] { onShown(); }).SetUnscaled();
  if (lifetime_ > 0) After(lifetime_, [this] { Hide(); }).SetUnscaled();
}

SceneObject& Popups::Show(std::string_view name) {
  const std::string path = std::string("Popups/").append(name);
  const SceneObject& original = LoadTemplate(path);
  // Checked on the template, so a bad one leaves no instance behind in the layer.
  if (!original.Get<Popup>()) throw ContentError(path, "the root of a popup needs a Popup");

  Handle<SceneObject>& layer = Global<Popups>().layer_;
  if (!layer) {
    layer = &SceneObject::Create("Popups");
    layer->Persist();
    layer->AddComponent<Canvas>();
  }
  int order = kOrder;
  // Popups that are easing out still count: with 1000 and 1010 present, the next gets 1020.
  for (const auto& open : layer->Children()) {
    if (const Canvas* canvas = open->Get<Canvas>()) order = std::max(order, canvas->order + kOrderStep);
  }

  SceneObject& popup = Instantiate(original, layer);
  popup.SetName(name);
  if (!popup.Get<Canvas>()) popup.AddComponent<Canvas>().order = order;
  return popup;
}

void Popups::Hide(std::string_view name) {
  // Find takes an empty name to match whichever popup is open, so that case is caught here.
  if (const SceneObject* popup = name.empty() ? nullptr : Find(name)) popup->Get<Popup>()->Hide();
}

bool Popups::AnyVisible() { return Find({}) != nullptr; }

bool Popups::IsVisible(std::string_view name) { return !name.empty() && Find(name); }

std::vector<std::string> Popups::VisibleNames() {
  std::vector<std::string> names;
  if (const SceneObject* layer = Global<Popups>().layer_) {
    for (const auto& popup : layer->Children()) {
      if (popup->IsActiveSelf()) names.push_back(popup->Name());
    }
  }
  return names;
}

SceneObject* Popups::Find(std::string_view name) {
  if (const SceneObject* layer = Global<Popups>().layer_) {
    for (const auto& popup : layer->Children()) {
      if (popup->IsActiveSelf() && (name.empty() || popup->Name() == name)) return popup.get();
    }
  }
  return nullptr;
}

}  // namespace zarvo
