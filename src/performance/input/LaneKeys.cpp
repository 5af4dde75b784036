/*
 * Ties the keyboard to the lanes and keeps the key caps on the board up to date. Bind registers a
 * screen point for each ring and a start and end for each flick, and the bindings last from
 * OnEnable to OnDisable. LateUpdate shows or hides the caps and gives each the alpha of its lane's
 * ring.
 */
#include "performance/input/LaneKeys.h"

#include "flow/tutorial/TutorialManager.h"
#include "performance/input/GameInput.h"
#include "performance/judging/ActivatorsManager.h"
#include "platform/device/Input.h"
#include "platform/device/Screen.h"
#include "platform/render/SpriteRenderer.h"

namespace zarvo {

void LaneKeys::Bind() const {
  for (const Activator* ring : ActivatorsManager::Instance().activators3D)
    Input::BindKeyToPoint(ring->Object().Get<GameInput>()->key, Vec2(ring->GetCenterPos()));
  // Fractions become pixels here: (0.25, 0.5) on a 1920 by 1080 screen is (480, 540).
  for (const Flick& flick : flicks)
    Input::BindKeyToFlick(flick.key, flick.from * Screen::Size(), flick.to * Screen::Size());
}

void LaneKeys::Describe(Fields& fields) {
  fields("flicks", flicks);
  fields("caps", caps_);
}

// A newcomer meets the keys in the tutorial's first concert, before he has pressed one.
bool LaneKeys::AreShown() { return Input::IsKeyboardInUse() || TutorialManager::IsInGamePart1(); }

void LaneKeys::LateUpdate() {
  const bool shown = AreShown();
  for (const Cap& cap : caps_) {
    cap.sprite->SetEnabled(shown);
    cap.sprite->color.a = ActivatorsManager::Instance().OfLane(cap.lane).Alpha();
  }
}

void LaneKeys::OnDisable() { Input::UnbindKeys(); }

void LaneKeys::OnScreenResized() {
  // Bound points are fixed pixels, so a new size needs a new binding. A disabled component waits
  // for OnEnable, which binds with the size of that time.
  if (IsRunning()) Bind();
}

void LaneKeys::Flick::Describe(Fields& fields) {
  fields.Required("key", key);
  fields.Required("from", from);
  fields.Required("to", to);
}

void LaneKeys::Cap::Describe(Fields& fields) {
  fields.Required("sprite", sprite);
  fields.Required("lane", lane);
}

}  // namespace zarvo
