#include "app/GameComponents.h"

#include "core/CoreComponents.h"
#include "performance/sound/SFXManager.h"
#include "platform/scene/ComponentTypes.h"

namespace zarvo {

void AddGameComponents(ComponentTypes& types) {
  AddCoreComponents(types);
  types.Add<SFXManager>();
}

}  // namespace zarvo
