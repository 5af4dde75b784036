#include "platform/engine/EngineComponents.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/render/Atmosphere.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentTypes.h"

namespace zarvo {

void AddEngineComponents(ComponentTypes& types) {
  types.Add<Animator>();
  types.Add<AudioSource>();
  types.Add<BoxCollider, SphereCollider>();
  types.Add<Atmosphere, Camera, Light, MeshRenderer, ParticleSystem, SpriteRenderer>();
}

}  // namespace zarvo
