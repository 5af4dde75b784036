/*
 * Runs the shared back key guard and the timer of the "cannot go back" popup each frame, and
 * offers stateless helpers for labels, titles and fades. The animated helpers read their starting
 * value once, when they are called.
 */
#include "core/runtime/GameUtils.h"

#include <stdexcept>

#include "core/catalogue/Sheet.h"
#include "core/runtime/TextUnderlay.h"
#include "platform/device/Screen.h"
#include "platform/ui/graphics/Text.h"

namespace zarvo {

void GameUtils::Update() {
  backKey_.Update();
  if (!isShowCannotBack) return;
  // Unscaled time lets the timer run out even while the game's time is stopped.
  timerControl.Update(Time::UnscaledDelta());
  if (timerControl.JustFinished()) isShowCannotBack = false;
}

Tween GameUtils::UpdateAddValue(Text& label, int value, float seconds) {
  const std::optional<int> from = ParseWholeNumber(label.GetText());
  if (!from) throw std::invalid_argument("the label \"" + label.Object().Name() + "\" shows no number");
  return label.Animate(seconds, [&label, from = *from, value](float progress) {
    // From 100 with a value of 50, half way shows 125 and the end shows exactly 150. The product
    // is taken in double, as a float cannot hold every large int.
    label.SetNumber(from + std::llround(static_cast<double>(value) * progress));
  });
}

void GameUtils::SetColorText(Text& label, float alpha) {
  label.color.a = alpha;
  if (TextUnderlay* underlay = label.Object().Get<TextUnderlay>()) underlay->UpdateAlpha();
}

void GameUtils::UpdateTextUnderlay(Text& label) {
  if (TextUnderlay* underlay = label.Object().Get<TextUnderlay>()) underlay->UpdateText();
}

std::string GameUtils::ReplaceString(std::string_view text, std::string_view from, std::string_view to) {
  return ReplaceAll(text, from, to);
}

// Multiplying crosswise avoids a division: 1024 by 768 gives 3072 <= 3072 and counts, while 1920
// by 1080 gives 5760 <= 4320 and does not.
bool GameUtils::IsScreenRatio4_3() { return Screen::Width() * 3 <= Screen::Height() * 4; }

void GameUtils::ScaleTitle(SceneObject& title, float scale) {
  title.SetLocalScale(Vec3(IsScreenRatio4_3() ? scale : 1));
}

void GameUtils::SetInvisibleObject(SceneObject& object) {
  object.ForEach<Graphic>([](Graphic& graphic) { graphic.color.a = 0; }, /*activeChildrenOnly=*/true);
}

void GameUtils::FadeObj(SceneObject& object, float alpha, float seconds) {
  const auto fade = [alpha, seconds](Graphic& graphic) {
    // Each graphic fades from its own alpha at the call, so parts of different opacity reach the
    // target together.
    graphic.Animate(seconds, [&graphic, from = graphic.color.a, alpha](float progress) {
      graphic.color.a = Lerp(from, alpha, progress);
    });
  };
  object.ForEach<Graphic>(fade, /*activeChildrenOnly=*/true);
}

}  // namespace zarvo
