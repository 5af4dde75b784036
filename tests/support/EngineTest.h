#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/scene/ComponentTypes.h"
#include "support/TempFolder.h"

namespace zarvo {

// The folder of the game's baked content.
std::string BakedContent();

// A running engine without a scene, on the virtual clock, with the baked content and a data folder of
// its own.
class EngineTest : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  EngineTest();

  // Quits and starts again with `options` and the same folders.
  void Relaunch();
  void Step(int frames = 1, double seconds = kFrame);
  void RunFor(double seconds);
  // Saves the key-value store and waits until its thread has written it; false when it could not.
  static bool SaveStore();

  // Adds a resource, such as "Scenes/Test.json", or takes the place of a baked one.
  void WriteResource(std::string_view file, std::string_view bytes) const;
  // Loads that JSON as a scene.
  SceneObject& LoadScene(std::string_view json) const;

  template <class... T>
  void AddComponentTypes() {
    Global<ComponentTypes>().Add<T...>();
  }

  TempFolder folder;
  EngineOptions options;
  std::vector<std::string> log;  // every line, oldest first
  std::optional<Engine> engine;
};

}  // namespace zarvo
