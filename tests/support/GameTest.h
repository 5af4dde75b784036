#pragma once

#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "platform/base/Files.h"
#include "platform/engine/Log.h"
#include "support/EngineTest.h"

namespace zarvo {

// The whole game, with its real scenes, under the driver of `drive`. A test sets `options`, writes
// resources of its own if it needs any, and calls Launch.
class GameTest : public testing::Test {
 protected:
  // Starts the game, after quitting it if it runs. The data folder stays.
  void Launch() {
    driver.reset();
    DriveOptions logged = options;
    logged.beforeLaunch = [this] {
      Log::SetEnabled(false);
      Log::AddListener([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
      });
      if (options.beforeLaunch) options.beforeLaunch();
    };
    driver.emplace(std::move(logged));
  }

  // Runs lines of a script. One that fails throws, which fails the test.
  void Play(std::string_view script) { driver->Run(script); }
  nlohmann::json State(std::string_view field) const { return driver->Field(field); }

  // Adds a resource, such as "Difficulty/X.csv", or takes the place of a baked one.
  void WriteResource(std::string_view file, std::string_view bytes) const {
    WriteFile(folder / "content/Resources" / file, bytes);
  }

  TempFolder folder;
  DriveOptions options{
      .engine = {.contentFolders = {folder / "content", BakedContent()}, .dataFolder = folder / "data"}};
  std::vector<std::string> errors;  // every error logged, oldest first
  std::optional<Driver> driver;
};

}  // namespace zarvo
