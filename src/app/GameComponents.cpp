#include "app/GameComponents.h"

#include "app/DirectStart.h"
#include "core/CoreComponents.h"
#include "flow/state/DisableTouch.h"
#include "flow/state/Game.h"
#include "flow/state/GameEventMgr.h"
#include "performance/PerformanceComponents.h"
#include "performance/sound/SFXManager.h"
#include "platform/scene/ComponentTypes.h"

namespace zarvo {

void AddGameComponents(ComponentTypes& types) {
  AddCoreComponents(types);
  types.Add<DisableTouch, Game, GameEventMgr>();
  types.Add<DirectStart, SFXManager>();
  AddPerformanceComponents(types);
}

}  // namespace zarvo
