#include <fmt/core.h>
#include <unistd.h>

#include "core/profile/ProfileMgr.h"
#include "core/profile/ProfileStore.h"
#include "drive/StartSong.h"
#include "platform/base/Files.h"
#include "platform/engine/EngineOptions.h"
#include "platform/outside/GameServices.h"
#include "services/cloud/CloudSaveLoadSystem.h"
#include "support/GameTest.h"
#include "support/InChild.h"

namespace zarvo {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kAgeGate = "until view AGE_GATE\nwait 1\ntype 30\ntap Agree";

// Two devices that share one cloud folder.
class CloudTest : public GameTest {
 protected:
  CloudTest() {
    fs::create_directories(cloud.parent_path());
    options.engine.settings["cloud_dir"] = cloud.parent_path();
    options.beforeLaunch = [this] {
      Log::AddListener([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
      });
    };
    WriteFile(outside, "the player's own file");
  }

  void LaunchOn(std::string_view device) {
    options.engine.dataFolder = folder / device;
    Launch();
  }

  // What the end of a song does.
  void Earn(int coins) {
    ProfileMgr::Instance().Coin() = coins;
    ProfileMgr::Instance().Save();
    ProfileMgr::Instance().FetchCloudData();
  }

  void Settle() {
    ASSERT_TRUE(driver->WaitUntil([] { return !CloudSaveLoadSystem::Instance()->isProcessing(); }, 5));
  }

  void PlayOn(std::string_view device, int coins) {
    LaunchOn(device);
    ReachMainMenu(*driver);
    Earn(coins);
    Settle();
  }

  // A new device takes over the cloud's career.
  void Join(std::string_view device) {
    LaunchOn(device);
    Play(kAgeGate);
    Play("until popups PopupSaveConflict 20\nwait 1\ntap Cloud\ntap Confirm\nuntil view MAIN_MENU 20");
    Settle();
  }

  int CloudCoins() const { return ProfileStore::Decode(ReadFile(cloud)).Coin; }

  bool Warned(std::string_view words) const {
    return std::ranges::any_of(warnings, [words](const std::string& line) { return Contains(line, words); });
  }

  const fs::path cloud = folder / "cloud/player.game_save_data";
  const fs::path outside = folder / "outside.txt";  // in neither the data folder nor the cloud's
  std::vector<std::string> warnings;
};

// The stand-in for the cloud as the installed game has it, on the real clock, without the game.
using CloudOnTheRealClockTest = EngineTest;

TEST_F(CloudOnTheRealClockTest, TheCloudCopyIsOnTheDiskWhenItsWriteEnds) {
  options.virtualClock = false;
  options.settings = {{"cloud_dir", folder / "shared"}, {"online", "true"}};
  fs::create_directories(folder / "shared");
  Relaunch();
  ASSERT_TRUE(Global<EngineOptions>().WaitsForDisk());
  std::optional<bool> signedIn;
  GameServices::SignIn(GameServices::Prompt::AtMostOnce, [&](bool succeeded) { signedIn = succeeded; });
  Step();
  ASSERT_EQ(signedIn, true);

  const std::uint64_t before = DiskFlushes();
  GameServices::Commit("game_save_data", "a career", [](bool) {});
  Relaunch();  // the end of a run waits for the transfers that it started
  // The copy's bytes, then its folder's new name.
  EXPECT_EQ(DiskFlushes() - before, 2);
  EXPECT_EQ(ReadFile(folder / "shared/player.game_save_data"), "a career");
}

TEST_F(CloudTest, ACareerMovesToAnotherDeviceAndEitherChoiceHolds) {
  PlayOn("phone", 700);
  Join("tablet");
  EXPECT_EQ(State("coins"), 700);
  Earn(900);
  Settle();
  EXPECT_EQ(CloudCoins(), 900);

  LaunchOn("phone");
  Play("until popups PopupSaveConflict 20\nwait 1\nkey Escape\nuntil popups PopupSaveConflict 0");
  EXPECT_EQ(CloudCoins(), 900);
  Play("wait 3\ntap Confirm\nuntil view MAIN_MENU 20");
  Settle();
  EXPECT_EQ(CloudCoins(), 700);

  LaunchOn("phone");
  Play("until view MAIN_MENU 20\nuntil popups [] 0\nuntil coins 700 0");
}

TEST_F(CloudTest, AfterAReadThatFailedNothingIsUploaded) {
  PlayOn("phone", 700);
  Join("tablet");
  Earn(900);
  Settle();

  // The folder is away during the read and back for a write that might follow.
  fs::rename(cloud.parent_path(), folder / "away");
  LaunchOn("phone");
  ReachMainMenu(*driver);
  Earn(750);
  driver->Frame();
  fs::rename(folder / "away", cloud.parent_path());
  Play("wait 1");
  EXPECT_EQ(CloudCoins(), 900);
  EXPECT_EQ(State("coins"), 750);
}

TEST_F(CloudTest, SyncsThatOverlapEndWithTheNewestCareer) {
  PlayOn("phone", 100);
  for (int coins = 101; coins <= 112; ++coins) {
    Earn(coins);
    for (int frame = 0; frame < coins % 3; ++frame) driver->Frame();
  }
  Settle();
  EXPECT_EQ(CloudCoins(), 112);
  EXPECT_FALSE(ProfileMgr::Instance().isNeedToDisplayConlictPopup);
}

TEST_F(CloudTest, AFailedSignInIsToldOnceAndTheGameGoesOn) {
  options.engine.settings["account"] = "../elsewhere";
  LaunchOn("phone");
  StoreProfilePastTutorial();
  Play(kAgeGate);
  Play("until popups PopupLogin 5\nwait 1\ntap OK\nuntil view MAIN_MENU 20");
  EXPECT_TRUE(fs::is_empty(cloud.parent_path()));
}

TEST_F(CloudTest, ACloudCopyFarLargerThanACareerIsRefusedUnreadAndTheLocalCareerPlaysOn) {
  PlayOn("phone", 700);
  fs::resize_file(cloud, std::uintmax_t{512} << 20);  // sparse: it takes no room on the disk
  driver.reset();                                     // no thread of a game runs at the fork
  // A launch takes about 60 MiB, and half as much again under the sanitizers; a copy read whole, 512.
  EXPECT_LT(PeakGrowthInChild([this] {
              LaunchOn("phone");
              ReachMainMenu(*driver);
            }),
            256);

  LaunchOn("phone");
  ReachMainMenu(*driver);
  EXPECT_TRUE(Warned(fmt::format("more than the {} that it may", GameServices::kLargestSavedGame)))
      << testing::PrintToString(warnings);
  EXPECT_EQ(State("coins"), 700);
  EXPECT_EQ(fs::file_size(cloud), std::uintmax_t{512} << 20);
}

TEST_F(CloudTest, DraftsPlantedAsLinksAreNeitherWrittenThroughNorPutInPlace) {
  // Links at every name that can be foretold from the process: a draft must take none of them.
  const fs::path target = cloud;
  for (int thread = getpid(); thread < getpid() + 2000; ++thread)
    fs::create_symlink(outside, fmt::format("{}.{}.tmp", target.string(), thread));
  PlayOn("phone", 700);
  EXPECT_EQ(ReadFile(outside), "the player's own file");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(cloud)));
  EXPECT_EQ(CloudCoins(), 700);
}

TEST_F(CloudTest, ASavedGamePlantedAsALinkIsNotFollowed) {
  fs::create_symlink(outside, cloud);
  PlayOn("phone", 700);
  EXPECT_TRUE(Warned("not followed")) << testing::PrintToString(warnings);
  EXPECT_EQ(ReadFile(outside), "the player's own file");
  EXPECT_EQ(State("coins"), 700);
}

TEST_F(CloudTest, ALinkInPlaceOfTheCloudFolderInsideTheDataFolderTakesNoWriteElsewhere) {
  options.engine.settings.erase("cloud_dir");
  const fs::path elsewhere = folder / "elsewhere";
  fs::create_directories(elsewhere);
  fs::create_directories(folder / "phone");
  fs::create_directory_symlink(elsewhere, folder / "phone/cloud");
  PlayOn("phone", 700);
  EXPECT_TRUE(fs::is_empty(elsewhere));
  EXPECT_EQ(State("coins"), 700);
}

}  // namespace
}  // namespace zarvo
