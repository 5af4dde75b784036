/*
 * Sets up the globals, steps them frame by frame and takes them down in a fixed order. A frame
 * first brings its clock and input up to date, then lets in finished jobs and loaded scenes, and
 * only then runs the world's phases.
 */
#include "platform/engine/Engine.h"

#include "platform/anim/Tween.h"
#include "platform/assets/Resources.h"
#include "platform/audio/Mixer.h"
#include "platform/device/Application.h"
#include "platform/device/Input.h"
#include "platform/device/Screen.h"
#include "platform/engine/EngineComponents.h"
#include "platform/engine/Jobs.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Workers.h"
#include "platform/outside/DataFolder.h"
#include "platform/physics/Physics.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/Routines.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Templates.h"
#include "platform/scene/World.h"
#include "platform/ui/controls/Pointers.h"
#include "platform/ui/screens/Screens.h"

namespace zarvo {

Engine::Engine(EngineOptions options) : dataFolderLock_(options.dataFolder) {
  // What other threads use is made here, before there are any.
  Global<Log>();
  // A data folder that could not be locked is only warned about; the run goes on.
  if (!dataFolderLock_.Failure().empty()) Log::Warning("{}", dataFolderLock_.Failure());
  Global<Jobs>();
  Global<Workers>();
  // The seed is read before the next line moves the options away.
  Global<Random>() = Random(options.seed);
  Global<EngineOptions>() = std::move(options);
  DataFolder::StartWriting();
  Global<Resources>();
  Global<Templates>();
  AddEngineComponents(Global<ComponentTypes>());
}

Engine::~Engine() {
  // This waits for running work and drops its callbacks, so that none is delivered once the world
  // is destroyed.
  Global<Jobs>().Abandon();
  Global<Scenes>().AbandonLoads();
  Global<World>().DestroyEverything();
}

void Engine::Step(double seconds) {
  World& world = Global<World>();
  Time& time = Global<Time>();

  time.BeginFrame(seconds);
  Global<Mixer>().BeginFrame(seconds);
  Global<Screen>().BeginFrame();
  Global<Input>().BeginFrame();
  Global<Application>().BeginFrame();
  Global<Jobs>().Deliver(/*waitForAll=*/Global<EngineOptions>().virtualClock);
  Global<Scenes>().ActivateLoaded();
  Global<Pointers>().Route();

  // One frame may hold several fixed steps or none; contacts are brought up to date after each.
  while (time.NextFixedStep()) {
    world.Run(Phase::FixedUpdate);
    Global<Physics>().UpdateContacts();
  }

  world.Run(Phase::Update);
  // Routines and tweens come between the two phases, so LateUpdate sees what they changed in this
  // frame.
  Global<Routines>().Resume();
  Global<Tweens>().Advance();
  world.Run(Phase::LateUpdate);
  Global<Screens>().ApplyQueued();

  world.EndFrame();
  Global<Mixer>().EndFrame();
}

}  // namespace zarvo
