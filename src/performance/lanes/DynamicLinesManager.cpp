/*
 * Switches lane meshes, highlights and folding edges on and off to match the lanes that
 * GameManager calls active. InitializeLines applies the state to every lane, while
 * UpdateLinesStatus touches just those whose state differs. Both go through ShowLane, which also
 * slides the border of a folding lane, and for that Awake must already have stored where the
 * borders belong.
 */
#include "performance/lanes/DynamicLinesManager.h"

#include "performance/control/GameManager.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace zarvo {

void DynamicLinesManager::InitializeLines() {
  DeactiveHighlightLane();
  for (int lane = 0; lane < std::ssize(lanes); ++lane)
    ShowLane(lane, GameManager::Instance().IsActiveLine(lane));
}

void DynamicLinesManager::UpdateLinesStatus() const {
  for (int lane = 0; lane < std::ssize(lanes); ++lane) {
    const bool visible = GameManager::Instance().IsActiveLine(lane);
    // The mesh's own active flag serves as the record of what was last shown, so unchanged lanes
    // keep their alpha and borders.
    if (visible == lanes[lane]->Object().IsActiveSelf()) continue;
    ShowLane(lane, visible);
    if (!visible) continue;

    // A lane that comes back is opaque at once, whatever alpha it had when it was hidden.
    lanes[lane]->color.a = 1;
    for (const Fold& fold : folds_) {
      if (fold.lane == lane) fold.lineDevice->color.a = 1;
    }
  }
}

void DynamicLinesManager::ShowLane(int lane, bool visible) const {
  lanes[lane]->Object().SetActive(visible);
  for (const Fold& fold : folds_) {
    if (fold.lane != lane) continue;
    SceneObject& device = fold.lineDevice->Object();
    device.SetActive(visible);
    // A folded lane's border lies on its dividing line; a visible one returns to the place saved
    // in Awake.
    fold.laneBorder->SetLocalPosition(visible ? fold.laneBorderBkp : device.LocalPosition());
  }
}

void DynamicLinesManager::UpdateHighlightLane(int lane, bool on) const {
  const bool shown = on && GameManager::Instance().IsActiveLine(lane);
  laneHighlights.at(lane)->Object().SetActive(shown);
  // Grey again once hidden, so the next touch does not light up in the last one's colour.
  if (!shown) UpdateHighlightColor(lane, Define::COLORS::GRAY);
}

void DynamicLinesManager::UpdateHighlightColor(int lane, Define::COLORS color) const {
  laneHighlights.at(lane)->color = laneHighlightColors.at(Index(color));
}

void DynamicLinesManager::DeactiveHighlightLane() const {
  for (const MeshRenderer* highlight : laneHighlights) highlight->Object().SetActive(false);
}

void DynamicLinesManager::PlaySpecialMoveVFX() const {
  for (ParticleSystem* particles : planeParticles) particles->Play();
}

void DynamicLinesManager::StoppAllVFX() const {
  for (ParticleSystem* particles : planeParticles) particles->Stop();
}

void DynamicLinesManager::Describe(Fields& fields) {
  fields("lanes", lanes);
  fields("laneHighlights", laneHighlights);
  fields("laneHighlightColors", laneHighlightColors);
  fields("folds", folds_);
  fields("planeParticles", planeParticles);
}

void DynamicLinesManager::Awake() {
  // Has to be read before the first ShowLane, which may move the border.
  for (Fold& fold : folds_) fold.laneBorderBkp = fold.laneBorder->LocalPosition();
}

void DynamicLinesManager::Fold::Describe(Fields& fields) {
  fields.Required("lane", lane);
  fields.Required("laneBorder", laneBorder);
  fields.Required("lineDevice", lineDevice);
}

}  // namespace zarvo
