#include "flow/state/GameEventMgr.h"

#include "platform/ui/screens/Screens.h"

namespace zarvo {

void GameEventMgr::SendEvent(std::string_view eventName) { Screens::Send(eventName); }

}  // namespace zarvo
