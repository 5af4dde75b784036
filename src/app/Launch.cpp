/*
 * Registers the components and plugs in the profile host first, because loading the base scene can
 * need both.
 */
#include "app/Launch.h"

#include "app/GameComponents.h"
#include "app/GameProfileHost.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/Scenes.h"

namespace zarvo {

void LaunchGame() {
  AddGameComponents(Global<ComponentTypes>());
  ProfileHost::Plug(std::make_unique<GameProfileHost>());
  Scenes::Load("Base");
}

}  // namespace zarvo
