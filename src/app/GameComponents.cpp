#include "app/GameComponents.h"

#include "core/CoreComponents.h"
#include "platform/scene/ComponentTypes.h"

namespace zarvo {

void AddGameComponents(ComponentTypes& types) { AddCoreComponents(types); }

}  // namespace zarvo
