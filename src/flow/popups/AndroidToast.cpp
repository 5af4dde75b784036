/*
 * Shows short notices, with a flag in GameUtils to keep the back-key one from piling up.
 */
#include "flow/popups/AndroidToast.h"

#include "core/define/Flow.h"
#include "core/runtime/GameUtils.h"
#include "platform/outside/Toast.h"
#include "platform/ui/screens/Popups.h"

namespace zarvo::AndroidToast {

void ShowCannotBack() {
  GameUtils& utils = GameUtils::Instance();
  // Raises the flag and reads its old value in one step.
  if (std::exchange(utils.isShowCannotBack, true)) return;
  utils.timerControl.SetDuration(TIME_SHOW_POPUP);
  Popups::Show(Define::POPUP_CANNOT_BACK);
}

void ShowToast(std::string_view text) { Toast::Show(text); }

}  // namespace zarvo::AndroidToast
