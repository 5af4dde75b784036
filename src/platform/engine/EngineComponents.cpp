#include "platform/engine/EngineComponents.h"

#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/scene/ComponentTypes.h"

namespace zarvo {

void AddEngineComponents(ComponentTypes& types) {
  types.Add<Animator>();
  types.Add<BoxCollider, SphereCollider>();
}

}  // namespace zarvo
