/*
 * Runs an engine over a temporary content folder that is listed ahead of the baked one, and
 * collects the lines it logs. Scenes and resources go through real files there before they are
 * loaded.
 */
#include "support/EngineTest.h"

#include "platform/base/Files.h"
#include "platform/device/KeyValueStore.h"
#include "platform/engine/Log.h"
#include "platform/scene/Scenes.h"

namespace zarvo {

std::string BakedContent() { return BAKED_CONTENT; }

EngineTest::EngineTest()
    : options{.contentFolders = {folder / "content", BakedContent()},
              .dataFolder = folder / "data",
              .virtualClock = true} {
  Relaunch();
}

void EngineTest::Relaunch() {
  engine.emplace(options);
  Log::SetEnabled(false);
  // Lines of earlier launches stay in `log`, since a relaunch adds to it.
  Log::AddListener([this](LogLevel, std::string_view line) { log.emplace_back(line); });
}

void EngineTest::Step(int frames, double seconds) {
  for (int i = 0; i < frames; ++i) engine->Step(seconds);
}

bool EngineTest::SaveStore() {
  KeyValueStore::Save();
  return KeyValueStore::WaitForSaves();
}

// Rounds to the nearest whole frame, so that 0.5 s is 30 frames even if the division gives
// slightly less.
void EngineTest::RunFor(double seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

void EngineTest::WriteResource(std::string_view file, std::string_view bytes) const {
  WriteFile(folder / "content/Resources" / file, bytes);
}

SceneObject& EngineTest::LoadScene(std::string_view json) const {
  WriteResource("Scenes/Test.json", json);
  return Scenes::Load("Test");
}

}  // namespace zarvo
