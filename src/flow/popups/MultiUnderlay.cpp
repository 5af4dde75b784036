/*
 * Copies a label's text, size, font and place onto its underlays. MultiUnderlay finds the label
 * when it is enabled, waits a moment, and then has each Underlay make a full copy; later changes
 * copy only text, alpha or order. Until the label is found, these updates do nothing.
 */
#include "flow/popups/MultiUnderlay.h"

#include "core/text/LocalizationText.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Box.h"
#include "platform/ui/layout/Canvas.h"

namespace zarvo {

void Underlay::UpdateUnderlay(const Text& main) const {
  // An entry without a text object is skipped here and in the other methods.
  if (!textUnderlay) return;
  SceneObject& copy = textUnderlay->Object();
  UpdateText(main);
  copy.SetName(main.Object().Name());
  textUnderlay->align = main.align;
  textUnderlay->color = color;
  textUnderlay->SetFont(main.GetFont());
  (copy.Get<Box>() ? *copy.Get<Box>() : copy.AddComponent<Box>()).anchor = {Vec2(0), Vec2(1)};
  // The anchors span the parent, so the offset alone displaces the copy.
  copy.Get<Box>()->pos = offset;

  // Before it is shown, since it then looks its text up.
  const auto* mainLocalization = main.Object().Get<LocalizationText>();
  if (auto* localization = copy.Get<LocalizationText>(); localization && mainLocalization) {
    localization->isUpdateLoc = mainLocalization->isUpdateLoc;
  }
  copy.SetActive(true);
  UpdateOrder(main);
}

void Underlay::UpdateText(const Text& main) const {
  if (!textUnderlay) return;
  textUnderlay->size = main.size;
  textUnderlay->SetText(main.GetText());
}

void Underlay::UpdateOrder(const Text& main) const {
  const Canvas* above = main.Object().Get<Canvas>();
  Canvas* own = textUnderlay ? textUnderlay->Object().Get<Canvas>() : nullptr;
  // One below the label: a label at order 5 puts its copy at 4. Without both canvases the order is
  // left alone.
  if (above && own) own->order = above->order - 1;
}

void Underlay::SetAlpha(float alpha) const {
  // Changes the shown alpha but not the color field, so the next full update brings that field's
  // alpha back.
  if (textUnderlay) textUnderlay->color.a = alpha;
}

void Underlay::Describe(Fields& fields) {
  fields("textUnderlay", textUnderlay);
  fields("color", color);
  fields("offset", offset);
}

void MultiUnderlay::UpdateTextImmediate() const {
  if (!textMain) return;
  for (const Underlay& underlay : underlays) underlay.UpdateText(*textMain);
}

void MultiUnderlay::UpdateAlphaImmediate() const {
  // All the copies take the label's alpha, whatever alpha their own colours have.
  if (textMain) SetAlpha(textMain->color.a);
}

void MultiUnderlay::UpdateOrderImmediate() const {
  if (!textMain) return;
  for (const Underlay& underlay : underlays) underlay.UpdateOrder(*textMain);
}

void MultiUnderlay::SetAlpha(float alpha) const {
  for (const Underlay& underlay : underlays) underlay.SetAlpha(alpha);
}

void MultiUnderlay::SetActive(bool isActive) const {
  for (const Underlay& underlay : underlays) {
    if (underlay.textUnderlay) underlay.textUnderlay->Object().SetActive(isActive);
  }
}

void MultiUnderlay::OnEnable() {
  // Fetched at each enabling, before the delayed update that needs it.
  textMain = Object().Get<Text>();
  Soon(&MultiUnderlay::UpdateUnderlay);
}

// On unscaled time, or a label in a popup that stops the game would keep a stale shadow.
void MultiUnderlay::Soon(void (MultiUnderlay::*update)() const) const {
  // The member pointer is called only when the delay ends, so it reads the label as it is then.
  After(TIME_DELAY, [this, update] { (this->*update)(); }).SetUnscaled();
}

void MultiUnderlay::UpdateUnderlay() const {
  // An object without a Text leaves its underlays untouched.
  if (!textMain) return;
  for (const Underlay& underlay : underlays) underlay.UpdateUnderlay(*textMain);
}

}  // namespace zarvo
