#include "app/GameComponents.h"

#include "platform/scene/ComponentTypes.h"

namespace zarvo {

void AddGameComponents(ComponentTypes& types) { types.Add<>(); }

}  // namespace zarvo
