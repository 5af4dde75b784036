/*
 * Counts unscaled time up to half a second and starts again from 0 in every frame that shows a
 * popup, so the back key works only once that time has passed without one.
 */
#include "core/runtime/BackKeyGuard.h"

#include "platform/device/Input.h"
#include "platform/engine/Time.h"
#include "platform/ui/screens/Popups.h"

namespace zarvo {

void BackKeyGuard::Update() {
  if (timeBackKeyActive < TIME_BACK_KEY_ACTIVE) timeBackKeyActive += Time::UnscaledDelta();
  if (Popups::AnyVisible()) timeBackKeyActive = 0;
}

bool BackKeyGuard::IsActiveBackKey() const {
  return Input::KeyDown(Key::Escape) && timeBackKeyActive >= TIME_BACK_KEY_ACTIVE;
}

}  // namespace zarvo
