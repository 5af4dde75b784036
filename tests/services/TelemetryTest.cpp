/*
 * Plays the game through a scripted driver and checks what it writes to the data folder: the
 * telemetry journal, the attribution log and the reminders. A test steers the running game with
 * Play and State and then reads its events with Sent, which ends the game first, so questions to
 * the running game have to come before that call. BootAged takes a player through the age gate for
 * the tests that depend on age or country. The data folder outlives a relaunch, which lets a
 * second start report what the first one left behind.
 */
#include <fstream>

#include "core/catalogue/Database.h"
#include "drive/StartSong.h"
#include "flow/state/Game.h"
#include "platform/audio/Mixer.h"
#include "platform/device/KeyValueStore.h"
#include "platform/outside/DataFolder.h"
#include "services/cloud/CloudSaveLoadSystem.h"
#include "services/sdk/PublishingSDKManager.h"
#include "services/telemetry/PavixModule.h"
#include "stage/studio/StudioManager.h"
#include "support/GameTest.h"

namespace zarvo {
namespace {

using nlohmann::json;
using namespace Tracking;

class TelemetryTest : public GameTest {
 protected:
  // Quits, so that the SDK has written everything, and gives the parameters of the events with that id.
  std::vector<json> Sent(int id) {
    // From here the driver is null until the next Launch. A second Sent in the same test still
    // works: resetting an empty pointer does nothing, and the journal is read again from its
    // start.
    driver.reset();
    std::vector<json> events;
    std::ifstream journal(folder / "data/telemetry.jsonl");
    // A journal that was not written fails to open, so the loop ends at once and the list stays
    // empty.
    for (std::string line; std::getline(journal, line);) {
      // The journal holds one JSON object per line. A broken line makes parse throw, and a missing
      // key makes at throw, so a damaged journal fails the test instead of yielding fewer events.
      if (const json event = json::parse(line); event.at("id") == id)
        events.push_back(event.at("parameters"));
    }
    return events;
  }

  void BootAged(int age) {
    Launch();
    StoreProfilePastTutorial();
    PublishingSDKManager::Instance()->IsTestMode = true;
    Play(fmt::format("until view AGE_GATE\nwait 1\ntype {}\ntap Agree\nwait 1", age));
    // The button is optional: if it has not turned up within the limit, the boot goes on without
    // it instead of failing.
    if (driver->WaitUntil([this] { return Contains(State("buttons").dump(), "AcceptAndPlay"); }, 2))
      Play("tap AcceptAndPlay");
    Play("until view MAIN_MENU 20\nwait 10");
  }

  // Pending writes are waited for first, or the count could come from an old or half-written file.
  // A file that does not exist counts as 0, the same as an empty list.
  int Reminders() const {
    DataFolder::WaitForWrites();
    const auto file = folder / "data/reminders.json";
    return std::filesystem::exists(file)
               ? static_cast<int>(json::parse(ReadFile(file)).at("reminders").size())
               : 0;
  }
};

// The first song is played to its result and gives 111513. The second is put in the background at
// 20 and the game launched anew, and that play has to turn up in the journal as well, with 111515.
TEST_F(TelemetryTest, APlayedSongIsReportedAndOneLeftInAPauseAtTheNextStart) {
  Launch();
  StartSong(*driver, "SD001");
  Play("robot touch 0\nuntil performance RESULT");
  // Has to be read before the second song starts, as State describes the game of the moment.
  const int score = State("score");
  StartSong(*driver, "SD002");
  Play("until songTime 20\nbackground\nwait 1");
  Launch();
  Play("until view MAIN_MENU 20\nwait 3");

  const std::vector<json> plays = Sent(SingleMissionPlayedEvent::kId);
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[0]["resultGamePlay"], 111513);
  EXPECT_EQ(plays[0]["score"], score);
  EXPECT_EQ(plays[0]["tapMissed"], 0);
  EXPECT_NE(plays[0]["songName"], 0);
  EXPECT_EQ(plays[1]["resultGamePlay"], 111515);
  EXPECT_EQ(plays[1]["difficulty"], 394686);
  EXPECT_EQ(Sent(UserDemographicsInfoEvent::kId).at(0)["userAge"], 30);
  EXPECT_EQ(Sent(LoadingTimesEvent::kId).back()["actionName"], 108491);
}

// Leaves by three ways: Home from a pause, Restart after a cancelled concert, and SongSelection
// after another.
TEST_F(TelemetryTest, EachWayOutOfAPerformanceIsReportedWithItsResult) {
  Launch();
  StartSong(*driver, "SD001");
  Play("until songTime 5\nkey Escape\nwait 0.5");
  ASSERT_TRUE(KeyValueStore::HasKey("trackingPlayerMission")) << "a pause keeps the play in case of a quit";
  Play("tap Home\nwait 0.5\ntap Yes\nuntil view MAIN_MENU 10");
  EXPECT_FALSE(KeyValueStore::HasKey("trackingPlayerMission"));

  // Left to itself, a concert is cancelled.
  StartSong(*driver, "SD001");
  // One StartSong yields two plays here, because Restart closes the first and opens the second.
  // With the play left through Home that makes the three events expected below.
  Play("until performance CANCEL 60\nwait 0.5\ntap Restart\nuntil performance CANCEL 60\nwait 0.5");
  Play("tap SongSelection\nuntil view SONG 10");

  const std::vector<json> plays = Sent(SingleMissionPlayedEvent::kId);
  ASSERT_EQ(plays.size(), 3u);
  // Pairs of result and noIdlePopup, in the order of play. The last count is 1 and not 2, although
  // the concert was cancelled twice in a row, so the count starts afresh with a restart.
  const std::pair<int, int> expected[] = {{394684, 0}, {399098, 1}, {399099, 1}};
  for (std::size_t i = 0; i < plays.size(); ++i) {
    EXPECT_EQ(plays[i]["resultGamePlay"], expected[i].first) << i;
    EXPECT_EQ(plays[i]["noIdlePopup"], expected[i].second) << i;
  }
}

TEST_F(TelemetryTest, EverythingInTheCatalogueHasARow) {
  Launch();
  ReachMainMenu(*driver);
  std::vector<std::string> ids;
  for (const SongsInVenues& song : Database::GetSongInVenues()) ids.push_back(song.songName);
  for (const ArchiveFact& fact : Database::GetListArchiveFact()) ids.push_back(fact.ID);
  for (const CostumeChar& member : Database::GetCostumeStore().costumeChars) {
    for (const Costume& outfit : member.costumes) {
      ids.push_back(outfit.ID);
      ids.insert(ids.end(), outfit.costumeItemIDs.begin(), outfit.costumeItemIDs.end());
    }
  }
  // Blank entries name nothing, so they are dropped before the lookup.
  std::erase(ids, "");
  for (const std::string& id : ids) EXPECT_NE(ToInt(PavixModule::GetItemNameTracking(id)), 0) << id;
  // A name without a row gives 0, which is what makes the nonzero check above mean "found".
  EXPECT_EQ(ToInt(PavixModule::GetItemNameTracking("STR_RECORDING TABLE")), 0);
}

TEST_F(TelemetryTest, EachKidRuleSwitchesOffJustItsOwnServices) {
  struct Case {
    const char* country;
    int age;
    bool signIn, advert, attribution, reminders, rating;
  };
  // The US, DE and RU pairs stand on either side of an age limit: 13, 16 and 18. Below it the US
  // and DE lose all five services, while RU keeps the sign-in; AU and BR show the same two
  // outcomes at 12.
  const Case cases[] = {
      {"US", 12, false, false, false, false, false}, {"US", 13, true, true, true, true, true},
      {"DE", 15, false, false, false, false, false}, {"DE", 16, true, true, true, true, true},
      {"RU", 17, true, false, false, false, false},  {"RU", 18, true, true, true, true, true},
      {"AU", 12, false, false, false, false, false}, {"BR", 12, true, false, false, false, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(fmt::format("{} {}", test.country, test.age));
    // The game has to be gone before its folder is removed, or it could write there again. The
    // empty folder makes each case start as a new player, who meets the age gate.
    driver.reset();
    std::filesystem::remove_all(folder / "data");
    options.engine.settings["country"] = test.country;
    BootAged(test.age);

    EXPECT_EQ(CloudSaveLoadSystem::isAuthenticated(), test.signIn);
    EXPECT_EQ(PublishingSDKManager::Instance()->IsIncentivizedAdAvailable(), test.advert);
    EXPECT_EQ(std::filesystem::exists(folder / "data/attribution.log"), test.attribution);
    EXPECT_EQ(Reminders(), test.reminders ? 3 : 0);
    // The flag is raised and the popup asked for directly in every case, so the number of open
    // popups tells whether the rule let it through.
    Game::Instance().isCheckShowRatingPopup = true;
    Game::Instance().OpenPopupRating();
    EXPECT_EQ(State("popups").size(), test.rating ? 1u : 0u);
  }
}

// Switching the studio off and on brings the envelope, a touch in the middle of the screen opens
// the advert, and closing it must give back time, sound and touch with the coins unchanged.
TEST_F(TelemetryTest, TheEnvelopeBringsAnAdvertThatFreezesTheGameAndRewardsNothing) {
  BootAged(30);
  const int coins = State("coins");
  StudioManager::Instance()->DeactiveStudio();
  StudioManager::Instance()->ActiveStudio();
  Play("wait 2");
  EXPECT_TRUE(Game::Instance().IsDisablingTouch());

  Play("down 0 0.5 0.5\nwait 0.1\nup 0\nuntil popups PopupAdvert\nwait 1");
  EXPECT_TRUE(Time::Scale() == 0 && Mixer::IsPaused());
  Play("tap CloseAdvert");
  // Time and sound have to be back together, so both are tested in the same frame.
  EXPECT_TRUE(driver->WaitUntil([] { return Time::Scale() == 1 && !Mixer::IsPaused(); }, 600));
  EXPECT_FALSE(Game::Instance().IsDisablingTouch());
  EXPECT_EQ(State("coins"), coins);
}

// Each journal's name in the data folder is a link to a file outside it with known text. After a
// whole session those files must still hold just that text, and a regular file that has taken a
// link's place must not contain it.
TEST_F(TelemetryTest, JournalsPlantedAsLinksAreNeitherWrittenThroughNorCopied) {
  namespace fs = std::filesystem;
  constexpr std::string_view kOwn = "the player's own file";
  const char* const journals[] = {"telemetry.jsonl", "attribution.log", "reminders.json"};
  // The links are laid before the first launch, so the game finds them when it first opens its
  // journals.
  fs::create_directories(folder / "data");
  for (const char* name : journals) {
    WriteFile(folder / name, kOwn);
    fs::create_symlink(folder / name, folder / "data" / name);
  }
  BootAged(30);
  Play("background\nwait 1\nforeground\nwait 1");
  driver.reset();
  for (const char* name : journals) {
    EXPECT_EQ(ReadFile(folder / name), kOwn) << name;
    const fs::path journal = folder / "data" / name;
    // symlink_status looks at the link itself, where status would follow it to the regular file
    // behind. A link still in place is therefore skipped, and only a real journal is read.
    if (fs::is_regular_file(fs::symlink_status(journal))) {
      EXPECT_FALSE(Contains(ReadFile(journal), kOwn)) << name;
    }
  }
}

}  // namespace
}  // namespace zarvo
