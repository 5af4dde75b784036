/*
 * Registers the engine's component types in the table it is given, with the UI types left to
 * AddUiComponents. The Engine constructor calls it with the global table, which is made anew for
 * each engine, so the types are added again on every launch.
 */
#include "platform/engine/EngineComponents.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/outside/SendrixLibrary.h"
#include "platform/outside/WebView.h"
#include "platform/physics/Collider.h"
#include "platform/render/Atmosphere.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Skeleton.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Volume.h"
#include "platform/rig/CameraBrain.h"
#include "platform/rig/VirtualCamera.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/SignalReceiver.h"
#include "platform/ui/UiComponents.h"
#include "platform/video/VideoPlayer.h"

namespace zarvo {

// A new engine component must be added to one of these lists, or to AddUiComponents; including its
// header does not register it.
void AddEngineComponents(ComponentTypes& types) {
  types.Add<Animator, PlayableDirector, SignalReceiver>();
  types.Add<CameraBrain, VirtualCamera>();
  AddUiComponents(types);
  types.Add<WebView>();
  types.Add<AudioSource, VideoPlayer>();
  types.Add<AdvertCard>();
  types.Add<BoxCollider, SphereCollider>();
  types.Add<Atmosphere, Camera, Light, MeshRenderer, ParticleSystem, Skeleton, SpriteRenderer, Volume>();
}

}  // namespace zarvo
