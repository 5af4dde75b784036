/*
 * Builds scenes from their blueprints and hangs them under the world's root, either inside one
 * call or through a job whose result waits in `loads_`. Both ways end in `Activate`, which raises
 * `loaded`. A background load first needs `built_`, set by the job's second function, and then a
 * call of `ActivateLoaded` to collect it.
 */
#include "platform/scene/Scenes.h"

#include "platform/engine/Jobs.h"
#include "platform/engine/Log.h"
#include "platform/render/PictureBudget.h"
#include "platform/scene/ObjectBuilder.h"
#include "platform/scene/World.h"

namespace zarvo {
namespace {

std::unique_ptr<SceneObject> BuildScene(std::string_view name) {
  const PictureBudget pictures(PictureBudget::kScene);
  std::unique_ptr<SceneObject> scene = ObjectBuilder::Build(Blueprint::Load(fmt::format("Scenes/{}", name)));
  scene->SetName(name);
  return scene;
}

}  // namespace

SceneObject& Scenes::Load(std::string_view name) { return Global<Scenes>().Activate(BuildScene(name)); }

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string_view name, bool holdActivation) {
  auto load = std::make_shared<SceneLoad>();
  load->name_ = name;
  load->held_ = holdActivation;
  Global<Scenes>().loads_.push_back(load);

  const auto build = [load = load.get()] {
    try {
      load->scene_ = BuildScene(load->name_);
    } catch (const std::exception& error) {
      // `scene_` stays null here, which is how `ActivateLoaded` tells a failed load from one that
      // is ready.
      load->error_ = error.what();
      Log::Error("{}", error.what());
    }
  };
  Jobs::Run(build, [load = load.get()] { load->built_ = true; });
  return load;
}

void Scenes::Unload(std::string_view name) {
  SceneObject* scene = Find(name);
  if (!scene) return;
  scene->Destroy();

  World& world = Global<World>();
  // Child 0 is the persistent object, so scenes start at 1. With a null active scene,
  // `World::ActiveScene` returns the persistent object.
  SceneObject* first = world.Root().Children()[1].get();
  world.SetActiveScene(first->IsDoomed() ? nullptr : first);
  // The posted function runs after this call, when the caller's view may be gone, so it carries
  // its own string.
  Jobs::Post([name = std::string(name)] { Global<Scenes>().unloaded(Argument(name)); });
}

SceneObject* Scenes::Find(std::string_view name) {
  for (const auto& scene : WorldRoot().Children()) {
    if (scene->Name() == name && !scene->IsDoomed()) return scene.get();
  }
  return nullptr;
}

void Scenes::ActivateLoaded() {
  for (std::size_t i = 0; i < loads_.size();) {
    const std::shared_ptr<SceneLoad> load = loads_[i];
    // A hold only keeps back a load that has a scene and is not cancelled. A failed or cancelled
    // one goes on to be marked done.
    if (!load->built_ || (load->held_ && load->scene_ && !load->cancelled_)) {
      ++i;
      continue;
    }
    // Removed before `Activate`, whose hooks and listeners may start further loads and so change
    // `loads_`. The next entry moves into place `i`, which therefore does not advance.
    loads_.erase(loads_.begin() + static_cast<std::ptrdiff_t>(i));
    load->done_ = true;
    std::unique_ptr<SceneObject> scene = std::move(load->scene_);
    if (scene && !load->cancelled_) Activate(std::move(scene));
  }
}

SceneObject& Scenes::Activate(std::unique_ptr<SceneObject> scene) {
  World& world = Global<World>();
  // Set before `Adopt`, so that objects made without a parent while the scene wakes land in this
  // scene.
  world.SetActiveScene(scene.get());
  SceneObject& active = world.Root().Adopt(std::move(scene));
  loaded(Argument(active.Name()));
  return active;
}

}  // namespace zarvo
