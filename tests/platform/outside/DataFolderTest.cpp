#include <csignal>

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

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

std::vector<std::string> Listed(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::ranges::sort(names);
  return names;
}

// A run of the game in a process of its own, on the data folder of `options`, until it is killed.
class OtherRun {
 public:
  explicit OtherRun(const EngineOptions& options) {
    int ready[2];
    EXPECT_EQ(pipe(ready), 0);
    child_ = fork();
    if (child_ == 0) {
      const Engine engine(options);
      const char launched = 1;
      if (write(ready[1], &launched, 1) != 1) _exit(1);
      for (;;) pause();
    }
    close(ready[1]);
    char launched = 0;
    EXPECT_EQ(read(ready[0], &launched, 1), 1) << "the other run did not launch";
    close(ready[0]);
  }
  ~OtherRun() { Kill(); }

  // As the system ends a run that hangs: no destructor runs, nothing is let go by the game.
  void Kill() {
    if (child_ <= 0) return;
    kill(child_, SIGKILL);
    int status = 0;
    waitpid(std::exchange(child_, 0), &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  }

 private:
  pid_t child_ = 0;
};

// No engine runs in this process while the other run is forked from it, so that no thread is copied half-way.
TEST(DataFolderLockTest, ASecondRunOnAHeldFolderWritesNothingAndSaysSoUntilTheFirstIsKilled) {
  const TempFolder folder;
  const EngineOptions options{
      .contentFolders = {BakedContent()}, .dataFolder = folder / "data", .virtualClock = true};
  OtherRun first(options);
  WriteFile(folder / "data/store.db", "the first run's career");
  const std::vector<std::string> before = Listed(folder / "data");

  EXPECT_THAT([&] { Engine second(options); },
              testing::ThrowsMessage<DataFolderInUse>(testing::HasSubstr(
                  fmt::format("already running on the data folder {}", options.dataFolder))));
  EXPECT_EQ(Listed(folder / "data"), before);
  EXPECT_EQ(ReadFile(folder / "data/store.db"), "the first run's career");

  first.Kill();
  const Engine after(options);
  EXPECT_EQ(Listed(folder / "data"), before);
}

TEST(DataFolderLockTest, AnythingPlantedInPlaceOfTheLockIsMovedAsideAndTheFolderIsHeldAllTheSame) {
  const TempFolder folder;
  const EngineOptions options{
      .contentFolders = {BakedContent()}, .dataFolder = folder / "data", .virtualClock = true};
  // A second time, with what was moved aside the first time still there.
  fs::create_directories(folder / "data/zarvo.lock.damaged/first");
  fs::create_directories(folder / "data/zarvo.lock/inside");
  OtherRun first(options);
  EXPECT_TRUE(fs::is_directory(folder / "data/zarvo.lock.damaged/inside"));
  EXPECT_THROW(Engine second(options), DataFolderInUse);
}

// The game that a player runs waits for the disk, on a real folder, on a thread other than the frame's,
// and leaves no draft behind; the virtual clock does not wait.
TEST_F(DataFolderTest, TheInstalledGamesWritesWaitForTheDiskOffTheFrameAndLeaveOnlyTheirFiles) {
  const std::uint64_t before = DiskFlushes(), beforeHere = DiskFlushesOfThisThread();
  DataFolder::Write("remote.json", R"({"Motto": "fast"})");
  DataFolder::WaitForWrites();
  EXPECT_EQ(DiskFlushes(), before);

  options.virtualClock = false;
  Relaunch();
  ASSERT_TRUE(Global<EngineOptions>().WaitsForDisk());
  DataFolder::Write("remote.json", R"({"Motto": "louder"})");
  DataFolder::Write("remote.json", R"({"Motto": "quieter"})");
  EXPECT_EQ(DataFolder::Read("remote.json", 100), R"({"Motto": "quieter"})") << "at once";
  EXPECT_EQ(DataFolder::Read("remote.json", 10), std::nullopt) << "longer than it may be";
  DataFolder::WaitForWrites();
  EXPECT_GE(DiskFlushes() - before, 2);
  EXPECT_EQ(DiskFlushesOfThisThread(), beforeHere);
  EXPECT_EQ(DataFolder::Read("remote.json", 100), R"({"Motto": "quieter"})");
  EXPECT_THAT(Listed(options.dataFolder), testing::ElementsAre("remote.json", "zarvo.lock"));
  Relaunch();
  EXPECT_EQ(ReadFile(DataFolder::PathOf("remote.json")), R"({"Motto": "quieter"})");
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
