/*
 * Shows or hides the sheet together with its icon, which needs both flags, and reads the pointer
 * straight from Input.
 */
#include "flow/state/DisableTouch.h"

#include "platform/device/Input.h"

namespace zarvo {

void DisableTouch::SetEnable(bool isEnable, bool hasLoadingIcon) {
  Object().SetActive(isEnable);
  loadingIcon->SetActive(isEnable && hasLoadingIcon);
}

bool DisableTouch::HasAnyTouch() {
  const Touch* pointer = Input::Pointer();
  return pointer && pointer->phase == TouchPhase::Began;
}

}  // namespace zarvo
