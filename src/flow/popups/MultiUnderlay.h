#pragma once

#include <vector>

#include "core/runtime/GameUtils.h"
#include "core/runtime/TextUnderlay.h"

namespace zarvo {

// One coloured copy of a label, displaced beneath it.
struct Underlay {
  Handle<Text> textUnderlay;
  Color color;
  Vec2 offset;

  // Makes the copy like the label in all but its colour and place, and shows it.
  void UpdateUnderlay(const Text& main) const;
  void UpdateText(const Text& main) const;
  // Puts it just behind the label, when each has a canvas of its own.
  void UpdateOrder(const Text& main) const;
  void SetAlpha(float alpha) const;

  void Describe(Fields& fields);
};

// Keeps any number of underlays in step with the label on its object. A single shadow needs none of
// this, since a Text draws that itself.
class MultiUnderlay final : public Component, public TextUnderlay {
 public:
  static constexpr float TIME_DELAY = 0.0005f;

  // These copy after TIME_DELAY, so they take in all that this frame does to the label.
  void UpdateText() override { Soon(&MultiUnderlay::UpdateTextImmediate); }
  void UpdateAlpha() override { Soon(&MultiUnderlay::UpdateAlphaImmediate); }
  void UpdateOrder() { Soon(&MultiUnderlay::UpdateOrderImmediate); }

  void UpdateTextImmediate() const;
  void UpdateAlphaImmediate() const;
  void UpdateOrderImmediate() const;
  void SetAlpha(float alpha) const;
  void SetActive(bool isActive) const;

  void Describe(Fields& fields) override { fields("underlays", underlays); }
  void OnEnable() override;

 private:
  void Soon(void (MultiUnderlay::*update)() const) const;
  void UpdateUnderlay() const;

  Handle<Text> textMain;
  std::vector<Underlay> underlays;
};

}  // namespace zarvo
