#pragma once

#include "core/define/Flow.h"
#include "platform/device/Device.h"
#include "platform/scene/Component.h"
#include "platform/ui/screens/Popups.h"

namespace zarvo {

// Sends the player to the system's settings to sign in there, on a system that has such an address.
class PopupLoginError final : public Component {
 public:
  void OnOkClick() {
    Device::OpenUrl("app-settings:");
    Popups::Hide(Define::POPUP_LOGIN_ERROR);
  }

  void Expose(Actions& actions) override { actions("OnOkClick", &PopupLoginError::OnOkClick); }
};

}  // namespace zarvo
