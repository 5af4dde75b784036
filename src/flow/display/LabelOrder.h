#pragma once

#include "flow/popups/MultiUnderlay.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Canvas.h"

namespace zarvo {

// Gives a label a sort order of its own, and has its underlays follow.
inline void SetLabelOrder(Text& label, int order) {
  SceneObject& object = label.Object();
  Canvas& canvas = object.Get<Canvas>() ? *object.Get<Canvas>() : object.AddComponent<Canvas>();
  if (std::exchange(canvas.order, order) == order) return;
  if (auto* underlays = object.Get<MultiUnderlay>()) underlays->UpdateOrder();
}

}  // namespace zarvo
