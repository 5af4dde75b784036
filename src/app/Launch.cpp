#include "app/Launch.h"

#include "app/GameComponents.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/Scenes.h"

namespace zarvo {

void LaunchGame() {
  AddGameComponents(Global<ComponentTypes>());
  Scenes::Load("Base");
}

}  // namespace zarvo
