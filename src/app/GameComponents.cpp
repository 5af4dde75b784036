#include "app/GameComponents.h"

#include "core/CoreComponents.h"
#include "flow/state/DisableTouch.h"
#include "flow/state/Game.h"
#include "flow/state/GameEventMgr.h"
#include "performance/sound/SFXManager.h"
#include "platform/scene/ComponentTypes.h"

namespace zarvo {

void AddGameComponents(ComponentTypes& types) {
  AddCoreComponents(types);
  types.Add<DisableTouch, Game, GameEventMgr>();
  types.Add<SFXManager>();
}

}  // namespace zarvo
