/*
 * Lets a seeded player loose on the game and checks what it reports, then checks the comparison of
 * careers that finds lost progress. Play works through the driver and either returns a report or
 * throws a DriveError when the game gets stuck. LostProgress takes an earlier and a later profile
 * and returns a message for what went backwards; its cases start from copies of one small career.
 */
#include <nlohmann/json.hpp>

#include "drive/Monkey.h"
#include "drive/StartSong.h"
#include "platform/engine/Time.h"
#include "support/GameTest.h"

namespace zarvo {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

using MonkeyTest = GameTest;

// Some minutes for each seed: a new player's boot, age gate and tutorial, and a player past the tutorial
// in the menus and songs; both with kills and relaunches.
TEST_F(MonkeyTest, PlaysWithoutACrashADeadEndOrLostProgress) {
  for (const auto& [seed, pastTutorial] : {std::pair(2, false), std::pair(3, true)}) {
    SCOPED_TRACE(seed);
    // Without stored data each seed starts as a new player, unless the hook then stores a profile
    // past the tutorial.
    std::filesystem::remove_all(folder / "data");
    options.beforeLaunch = pastTutorial ? StoreProfilePastTutorial : std::function<void()>();
    Launch();
    const MonkeyReport report = Monkey(*driver, seed).Play(15 * 60);
    // The lower bounds keep a run that stopped early or did nothing from passing for want of
    // errors.
    EXPECT_GE(report.seconds, 15 * 60);
    EXPECT_GE(report.kills, 1);
    EXPECT_GE(report.checks, 1);
    EXPECT_GE(report.songs, 1);
    EXPECT_THAT(report.errors, IsEmpty());
  }
}

// A game of one screen that nothing changes: no buttons, and the back key does nothing.
TEST_F(MonkeyTest, FindsADeadEnd) {
  WriteResource("Scenes/Base.json", "{}");
  Launch();
  // Constant fields take the place of the game's own, so no coin, score or view can count as a
  // change.
  for (const char* field : {"view", "performance"})
    driver->AddField(field, [] { return nlohmann::json("NONE"); });
  driver->AddField("chart", [] { return nlohmann::json(""); });
  for (const char* field : {"tutorial", "songTime", "score", "misses", "coins", "discs", "outfits", "pieces",
                            "moves", "facts", "specialMoves", "tiers"})
    driver->AddField(field, [] { return nlohmann::json(0); });
  // The ten minutes exceed the 180 s without change, so the dead end is reached before the time is
  // up.
  EXPECT_THAT([&] { Monkey(*driver, 3).Play(10 * 60); },
              ThrowsMessage<DriveError>(
                  AllOf(HasSubstr("monkey 3 at 3."), HasSubstr("a dead end: nothing changed for 180 s"))));
}

TEST_F(MonkeyTest, ALineMayRelaunchTheGameAndGoOn) {
  Launch();
  int launches = 0;
  driver->AddLine("again", [&](Words&) {
    // The running line belongs to the game that is being replaced, yet it goes on after Relaunch
    // and can run lines on the new one.
    driver->Relaunch([&] { ++launches; });
    EXPECT_EQ(driver->Run("wait 1"), "");
  });
  // What the lines after it print still reaches the script's output.
  EXPECT_THAT(driver->Run("wait 0.5\nagain\nwait 0.5\nstate"), HasSubstr(R"("view":)"));
  EXPECT_EQ(launches, 1);
  // The clock starts anew with the relaunch: 1 s from the line itself, 0.5 s from the wait after
  // it and one frame at 60 per second. The first 0.5 s no longer counts.
  EXPECT_NEAR(Time::UnscaledNow(), 1.5 + 1 / 60.0, 1e-3);
  // The new run made its lines anew: "again" is gone, the usual ones work.
  EXPECT_THAT([&] { Play("again"); }, ThrowsMessage<DriveError>(HasSubstr("no line begins with again")));
}

// Holds things of each kind that the cases below take away, plus a locked second venue, which must
// not be reported when the list is emptied.
Profiles Career() {
  Profiles career;
  career.Coin = 300;
  career.Disc = 5;
  career.Tutorial = Define::TUTORIAL::STUDIO_1;
  career.concertVenues = {{.ID = "V1", .isUnlocked = true}, {.ID = "V2", .isUnlocked = false}};
  career.songDifficulty = {{.ID = "S1", .isUnlocked = true, .dicsCollect = 2, .bestScore = 900}};
  career.costumesStatus = {{.ID = "C1", .status = Define::ITEM_STATUS::UNLOCK}};
  career.smItemsStatus = {{.ID = "M1", .status = Define::ITEM_STATUS::UNLOCK}};
  career.achievementList = {{.mType = Define::ACHIEVEMENT_TYPE{}, .isComplete = {true}, .isClaimed = {true}}};
  return career;
}

TEST(LostProgress, NamesEachThingThatWentBackwards) {
  const Profiles before = Career();
  EXPECT_THAT(LostProgress(before, before), IsEmpty());

  Profiles more = before;
  more.Coin = 900;
  more.concertVenues[1].isUnlocked = true;
  more.songDifficulty[0].bestScore = 1000;
  more.costumesStatus[0].status = Define::ITEM_STATUS::USED;
  EXPECT_THAT(LostProgress(before, more), IsEmpty());
  // Coins may go on something new.
  Profiles spent = before;
  // Without the new piece the fall from 300 to 100 would be a loss, as the first case below shows
  // with 299.
  spent.Coin = 100;
  spent.costumeItemsStatus = {{.ID = "P1", .status = Define::ITEM_STATUS::UNLOCK}};
  EXPECT_THAT(LostProgress(before, spent), IsEmpty());

  const std::pair<void (*)(Profiles&), std::string_view> kCases[] = {
      {[](Profiles& p) { p.Coin = 299; }, "coins, with nothing bought, went from 300 to 299"},
      {[](Profiles& p) { p.Disc = 0; }, "discs went from 5 to 0"},
      {[](Profiles& p) { p.Tutorial = Define::TUTORIAL::START; }, "the tutorial's step went from 17 to 0"},
      {[](Profiles& p) { p.concertVenues[0].isUnlocked = false; }, "the venue V1 is locked again"},
      {[](Profiles& p) { p.concertVenues.clear(); }, "the venue V1 is locked again"},
      {[](Profiles& p) { p.songDifficulty[0].isUnlocked = false; }, "the song S1 is locked again"},
      {[](Profiles& p) { p.songDifficulty[0].dicsCollect = 1; }, "the discs of S1 went from 2 to 1"},
      {[](Profiles& p) { p.songDifficulty[0].bestScore = 10; }, "the best score of S1 went from 900 to 10"},
      {[](Profiles& p) { p.costumesStatus[0].status = Define::ITEM_STATUS::PURCHASE; },
       "the outfit C1 is no longer owned"},
      {[](Profiles& p) { p.smItemsStatus.clear(); }, "the move M1 is no longer owned"},
      {[](Profiles& p) { p.achievementList[0].isClaimed[0] = false; }, "lost its tier 1"},
  };
  for (const auto& [change, lost] : kCases) {
    Profiles after = before;
    change(after);
    // ElementsAre allows exactly one message, so a loss must not be reported twice or bring up
    // others. An entry that is gone counts like one locked again.
    EXPECT_THAT(LostProgress(before, after), ElementsAre(HasSubstr(std::string(lost))));
  }
}

}  // namespace
}  // namespace zarvo
