#include <fmt/core.h>

#include "platform/base/Files.h"
#include "platform/engine/EngineOptions.h"
#include "platform/engine/Global.h"
#include "platform/outside/Attribution.h"
#include "platform/outside/CrashReporter.h"
#include "platform/outside/DataFolder.h"
#include "support/EngineTest.h"

namespace zarvo {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kOwn = "the player's own file";

using DataFolderTest = EngineTest;

// The game that a player runs waits for the disk, on a real folder, and leaves no draft behind; the
// virtual clock does not wait.
TEST_F(DataFolderTest, TheInstalledGamesWritesWaitForTheDiskAndLeaveOnlyTheirFiles) {
  const std::uint64_t before = DiskFlushes();
  EXPECT_TRUE(DataFolder::Write("remote.json", R"({"Motto": "fast"})"));
  EXPECT_EQ(DiskFlushes(), before);

  options.virtualClock = false;
  Relaunch();
  ASSERT_TRUE(Global<EngineOptions>().WaitsForDisk());
  EXPECT_TRUE(DataFolder::Write("remote.json", R"({"Motto": "louder"})"));
  EXPECT_TRUE(DataFolder::Write("remote.json", R"({"Motto": "quieter"})"));
  EXPECT_GE(DiskFlushes() - before, 4);
  EXPECT_EQ(DataFolder::Read("remote.json", 100), R"({"Motto": "quieter"})");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(options.dataFolder))
    names.push_back(entry.path().filename());
  EXPECT_THAT(names, testing::ElementsAre("remote.json"));
}

TEST_F(DataFolderTest, JournalsPlantedAsLinksAreNeitherWrittenThroughNorCopied) {
  WriteFile(folder / "outside.txt", kOwn);
  fs::create_directories(options.dataFolder);
  for (const char* journal : {"crashes.log", "attribution.log"})
    fs::create_symlink(folder / "outside.txt", fs::path(options.dataFolder) / journal);
  CrashReporter::Record(std::runtime_error("an error that escaped a frame"));
  Attribution::Start();
  Attribution::TrackEvent("devrun");
  EXPECT_EQ(ReadFile(folder / "outside.txt"), kOwn);
  for (const char* journal : {"crashes.log", "attribution.log"}) {
    const fs::path kept = fs::path(options.dataFolder) / journal;
    if (fs::is_regular_file(fs::symlink_status(kept))) {
      EXPECT_FALSE(Contains(ReadFile(kept), kOwn)) << journal;
    }
  }
}

TEST_F(DataFolderTest, AJournalKeepsItsLinesInOrderAndStartsOverOnceLarge) {
  for (int i = 0; i < 3; ++i) DataFolder::AppendLine("crashes.log", fmt::format("line {}", i));
  EXPECT_EQ(DataFolder::Read("crashes.log", 100), "line 0\nline 1\nline 2\n");
  const std::string line(1000, 'x');
  for (int i = 0; i < 100; ++i) DataFolder::AppendLine("crashes.log", line);
  EXPECT_LE(fs::file_size(DataFolder::PathOf("crashes.log")), (64 << 10) + line.size() + 1);
}

}  // namespace
}  // namespace zarvo
