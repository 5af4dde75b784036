#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace zarvo {

// A scene on its way in: built on another thread, then activated at the start of a frame.
class SceneLoad {
 public:
  // The progress of a scene that is built and waits for its activation.
  static constexpr float kBuilt = 0.9f;

  float Progress() const { return done_ ? 1 : built_ ? kBuilt : 0; }
  void AllowActivation() { held_ = false; }
  // Drops the scene unless it has been activated.
  void Cancel() { cancelled_ = true; }
  // Activated, failed or cancelled.
  bool IsDone() const { return done_; }
  // Why it failed; empty otherwise.
  std::string_view Error() const { return done_ ? error_ : std::string_view(); }

 private:
  friend class Scenes;

  std::string name_;
  // These two belong to the loading thread until `built_` is set.
  std::unique_ptr<SceneObject> scene_;
  std::string error_;
  bool built_ = false;
  bool held_ = false;
  bool cancelled_ = false;
  bool done_ = false;
};

// The loaded scenes. Scene "X" is the resource "Scenes/X"; every load adds to those already there,
// and the scene loaded last is the active one.
class Scenes {
 public:
  // Loads and activates inside the call. Throws ContentError.
  static SceneObject& Load(std::string_view name);
  static std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name, bool holdActivation = false);
  // Destroys the scene at the end of the frame and makes the first scene the active one.
  static void Unload(std::string_view name);
  // The object that holds the scene; null when it is not loaded.
  static SceneObject* Find(std::string_view name);

  // Raised with the scene's name: once it has woken, and in the frame after it was destroyed.
  Event loaded;
  Event unloaded;

  // For the engine's loop.
  void ActivateLoaded();
  void AbandonLoads() { loads_.clear(); }

 private:
  SceneObject& Activate(std::unique_ptr<SceneObject> scene);

  std::vector<std::shared_ptr<SceneLoad>> loads_;
};

}  // namespace zarvo
