/*
 * Animates the points label of a hit and writes the perfect streak. Float places and activates a
 * label; LateUpdate then moves, scales and fades it each frame until kSeconds have passed, and
 * deactivates it, which marks it as free for ScoreManager's pool.
 */
#include "performance/score/ScoreFigure.h"

#include <fmt/core.h>

#include "core/runtime/GameUtils.h"
#include "performance/control/GameManager.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Canvas.h"

namespace zarvo {
namespace {

constexpr float kSeconds = 0.5f;
constexpr float kDrift = 2;

}  // namespace

void ScoreFigure::Float(Vec3 from, int points) {
  start_ = {from.x, height_, from.z};
  startTime_ = Time::Now();
  label_->SetText(fmt::format("+{}", points));
  Object().SetActive(true);
}

void ScoreFigure::Describe(Fields& fields) {
  fields.Required("canvas", canvas_);
  fields.Required("label", label_);
  fields("height", height_);
}

void ScoreFigure::LateUpdate() {
  const float progress = static_cast<float>(Time::Now() - startTime_) / kSeconds;
  if (progress >= 1) return Object().SetActive(false);

  const Camera& camera = *GameManager::Instance().gameCamera;
  // The ease runs ahead of time: halfway through, OutQuad gives 0.75, so the label has drifted 1.5
  // of its 2 units.
  const Vec3 point = camera.WorldToScreenPoint(start_ + Vec3(0, 0, kDrift * Eased(Ease::OutQuad, progress)));
  // Screen pixels are divided by the canvas scale to give the canvas's own units.
  Object().SetLocalPosition({Vec2(point) / canvas_->ScaleFor(Screen::Size()), 0});
  // It shrinks with distance, as if it were in the play field.
  Object().SetLocalScale(Vec3(camera.WorldToScreenPoint(start_).z / point.z));
  // The fourth power holds the fade back: alpha is still about 0.94 at half time and 0.34 at nine
  // tenths.
  label_->color.a = 1 - std::pow(progress, 4.0f);
}

// A streak below 2 blanks the text.
void PerfectText::SetComboText(int combo) const {
  comboText->SetText(combo >= 2 ? fmt::format("x{}", combo) : "");
  GameUtils::UpdateTextUnderlay(*comboText);
}

void PerfectText::Describe(Fields& fields) { fields.Required("comboText", comboText); }

}  // namespace zarvo
