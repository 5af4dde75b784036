#include <functional>

#include <fmt/core.h>
#include <sys/stat.h>

#include "platform/base/Files.h"
#include "platform/engine/EngineOptions.h"
#include "platform/engine/Global.h"
#include "platform/outside/SendrixLibrary.h"
#include "support/EngineTest.h"

namespace zarvo {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kOwn = "the player's own file";
// The stand-in's journal starts over at 1 MiB, so a full one holds that and one event more.
constexpr std::uintmax_t kLargestJournal = 1 << 20;

// The stand-in SDK, loaded as the game loads it, on a data folder of its own.
class PublishingSDKTest : public EngineTest {
 protected:
  // Sends `count` events of `bytes` bytes each, and closes the library, which writes them all first.
  static void Send(int count, std::size_t bytes) {
    const SendrixLibrary* sdk = SendrixLibrary::Attach();
    ASSERT_NE(sdk, nullptr) << "libPublishingSDK.so is not beside the tests";
    const SendrixListener listener{
        .sdkReady = [] {},
        .adWillDisplay = [](const char*, int) {},
        .adWillNotDisplay = [](const char*, int, int) {},
        .adWasClosed = [](const char*, int) {},
        .adReward = [](const char*) {},
        .bannerWillExpand = [] {},
        .bannerWasMinimized = [] {},
        .moreFreeGamesStatusChanged = [](int) {},
        .onError = [](int, const char*) {},
    };
    ASSERT_EQ(sdk->Init("1000:10000", "1", 0, 0, "", &listener, 0), 1);
    const std::string event = fmt::format(R"({{"id": 1, "pad": "{}"}})", std::string(bytes - 22, 'x'));
    for (int i = 0; i < count; ++i) sdk->SendEvent(event.c_str());
    sdk->Close();
  }

  fs::path Data() const { return Global<EngineOptions>().dataFolder; }
};

TEST_F(PublishingSDKTest, TheJournalNeverGrowsPastItsCapWhateverStandsInPlaceOfItsOlderHalf) {
  constexpr std::size_t kEvent = 1000;
  const fs::path outside = folder / "outside.txt";
  WriteFile(outside, kOwn);
  const struct {
    const char* what;
    std::function<void(const fs::path& older)> plant;
  } cases[] = {
      {"nothing", [](const fs::path&) {}},
      {"a folder", [](const fs::path& older) { fs::create_directory(older); }},
      {"a folder with a file in it", [](const fs::path& older) { WriteFile(older / "kept", kOwn); }},
      {"a pipe", [](const fs::path& older) { mkfifo(older.c_str(), 0600); }},
      {"a link to a file elsewhere", [&](const fs::path& older) { fs::create_symlink(outside, older); }},
  };
  for (const auto& [what, plant] : cases) {
    options.dataFolder = folder / what;
    Relaunch();
    fs::create_directories(Data());
    plant(Data() / "telemetry.1.jsonl");
    // A full journal and a half more.
    Send(static_cast<int>(kLargestJournal * 3 / 2 / kEvent), kEvent);

    EXPECT_LE(fs::file_size(Data() / "telemetry.jsonl"), kLargestJournal + kEvent + 1) << what;
    EXPECT_GT(fs::file_size(Data() / "telemetry.jsonl"), 0) << what;
    if (fs::is_regular_file(fs::symlink_status(Data() / "telemetry.1.jsonl"))) {
      EXPECT_LE(fs::file_size(Data() / "telemetry.1.jsonl"), kLargestJournal + kEvent + 1) << what;
    }
    EXPECT_EQ(ReadFile(outside), kOwn) << what;
  }
}

}  // namespace
}  // namespace zarvo
