/*
 * Forwards event names to Screens and, between OnEnable and OnDisable, listens to what is sent
 * there. The listener is registered under this object, which is how OnDisable removes it.
 */
#include "flow/state/GameEventMgr.h"

#include "core/define/Flow.h"
#include "performance/control/GameManager.h"
#include "platform/ui/screens/Screens.h"

namespace zarvo {

void GameEventMgr::SendEvent(std::string_view eventName) { Screens::Send(eventName); }

void GameEventMgr::OnEnable() {
  Global<Screens>().sent.Add(*this, [](std::string_view eventName) {
    if (eventName == "start_countdown") GameManager::Instance().SetBackToGameCountdown();
    if (eventName == Define::GotoAP) GameManager::Instance().OnResumeGame();
  });
}

void GameEventMgr::OnDisable() { Global<Screens>().sent.Remove(*this); }

}  // namespace zarvo
