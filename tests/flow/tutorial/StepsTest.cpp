/*
 * Follows the tutorial from its first step to 61, where it is over, with a simulated player who
 * taps what each step asks for. Step() is the step being shown and SavedStep() the one in the
 * newest saved profile; the two differ between checkpoints, in replays and on first visits. The
 * tests quit, disturb, cancel or replay the tutorial and check that it can still be finished and
 * what was saved.
 */
#include <set>

#include "core/profile/CareerCopies.h"
#include "core/profile/ProfileStore.h"
#include "flow/tutorial/TutorialTest.h"
#include "performance/control/GameManager.h"
#include "platform/device/KeyValueStore.h"

namespace zarvo {
namespace {

using Define::TUTORIAL;
using testing::ElementsAre;
using testing::IsEmpty;

// Reads the saved copy, not the running game. Without a readable copy it gives the step of a fresh
// profile.
int SavedStep() { return ToInt(CareerCopies::ReadNewest().profile.value_or(Profiles{}).Tutorial); }

TEST_F(TutorialTest, TheStepsComeInTheirOrderAndEachLessonIsReportedOnce) {
  LaunchAsNewPlayer();
  Play("robot touch 0");
  std::vector<int> steps;
  // Asked in every frame, so short steps are caught too. A step is added when it differs from the
  // last one, which keeps a step that lasts many frames to one entry and would still show a return
  // to an earlier step.
  FollowUntil([&steps] {
    if (steps.empty() || steps.back() != Step()) steps.push_back(Step());
    return Step() == 61;
  });
  // The order is not that of the numbers: 15 and 16 follow 29. Step 30 is missing here because it
  // is met when the game is resumed, as the next test shows.
  EXPECT_EQ(steps, (std::vector{0,  1,  2,  3,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 17, 18,
                                19, 21, 22, 24, 25, 26, 27, 28, 29, 15, 16, 31, 32, 33, 34, 35,
                                36, 37, 38, 39, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 61}));
  EXPECT_THAT(errors, IsEmpty());

  constexpr int kStarted = 52244;
  std::vector<int> started, completed;
  for (const nlohmann::json& event : QuitAndReadEventsWith("tutorialProgress"))
    (event["tutorialAction"] == kStarted ? started : completed).push_back(event["tutorialProgress"]);
  // The results' popup, step 15, comes after step 29 and so counts as seen.
  EXPECT_THAT(started, ElementsAre(395716, 395717, 395718, 395719, 395720, 395722, 395724, 395723, 395725,
                                   400428, 395727, 395728));
  // Equal lists mean that each lesson was begun once and completed once, in the same order.
  EXPECT_EQ(completed, started);
}

TEST_F(TutorialTest, AfterQuittingAtAnyStepItCanBeFinished) {
  LaunchAsNewPlayer();
  std::set<int> quitAt, resumedAt;
  // Each round plays on to a step at which the game has not yet been quit, and quits there. After
  // a quit at 5 the game resumes at 0, which is already in the set, so the next round runs through
  // 5 to 6.
  while (!quitAt.contains(61)) {
    Play("robot touch 0");
    FollowUntil([&quitAt] { return !quitAt.contains(Step()); });
    quitAt.insert(Step());
    Launch();
    // The step is read from the profile, so it must wait until the data is loaded.
    ASSERT_TRUE(driver->WaitUntil([] { return Game::Instance().m_IsInitData; }, 10));
    resumedAt.insert(Step());
    // Counts the resumed step as done as well, so the next round does not stop on it but goes
    // further.
    quitAt.insert(Step());
  }
  // Wherever the player quits, he comes back to one of these checkpoints.
  EXPECT_THAT(resumedAt, ElementsAre(0, 17, 30, 46, 61));
  EXPECT_THAT(quitAt, testing::IsSupersetOf({5, 14, 16, 21, 28, 36, 38, 49, 55}));
  Play("until view MAIN_MENU 20\nuntil buttons Rehearsal 10");
}

// The parameter is a driver script, run twice at each step with 0.3 seconds between.
class NuisanceTest : public TutorialTest, public testing::WithParamInterface<const char*> {};

// At every step, as it begins and again a moment later. He plays no note until a concert is cancelled.
TEST_P(NuisanceTest, NeverLeavesThePlayerStuck) {
  LaunchAsNewPlayer();
  std::set<int> disturbed, cancelledAt;
  const auto isCancelled = [] { return GameManager::Instance().GetState() == Define::GAME_STATE::CANCEL; };
  // Stops at each step not yet disturbed, and once more at a step whose concert has been
  // cancelled. Without the second condition a cancelled concert at a known step would never bring
  // the robot in.
  while (Step() != 61) {
    FollowUntil(
        [&] { return !disturbed.contains(Step()) || (isCancelled() && !cancelledAt.contains(Step())); });
    if (isCancelled()) {
      cancelledAt.insert(Step());
      // The concert was lost for want of notes. From here the robot plays, so that the repeated
      // concert can be finished.
      Play("robot touch 0");
    } else if (Step() == 46) {
      // Takes the robot away again before the second concert, so that this one is cancelled as
      // well. That makes the two cancelled steps expected below.
      Play("robot off");
    }
    disturbed.insert(Step());
    Play(fmt::format("{0}\nwait 0.3\n{0}", GetParam()));
  }
  EXPECT_EQ(cancelledAt.size(), 2);
  EXPECT_EQ(SavedStep(), 61);
  EXPECT_THAT(errors, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Tutorial, NuisanceTest,
                         testing::Values("wait 20", "key Escape", "background\nwait 5\nforeground"));

TEST_F(TutorialTest, OnlyWhatTheHandPointsAtCanBeTappedEvenBeforeItShows) {
  LaunchAt(TUTORIAL::STUDIO_2);
  FollowTo(35);
  // Half a second into step 35 the tap on Next already works, and then Buy is the one button in
  // reach.
  Play("wait 0.5\ntap Next");
  EXPECT_EQ(State("buttons"), nlohmann::json({"Buy"}));
  FollowTo(46);
  Play("wait 0.5");
  // At step 46 the limits are gone: buttons the tutorial does not ask for can be tapped too.
  for (const char* button : {"Back", "Doral", "Next", "Edit"}) EXPECT_TRUE(CanTap(button)) << button;
}

TEST_F(TutorialTest, AnOutfitThatCannotBeBoughtIsPassedOver) {
  LaunchAt(TUTORIAL::STUDIO_2);
  // One more than the 200 coins the player has. Step 35 then leads straight to 46, past Buy and
  // Confirm, and the coins stay at 200.
  Database::GetCostume(Define::COSTUME_CHAR::DORAL, 1)->price = 201;
  FollowTo(35);
  Play(
      "wait 0.5\ntap Next\nuntil tutorial 46 0\nwait 0.5\ntap Back\nuntil buttons Tour 5\nuntil coins 200 0");
  EXPECT_EQ(SavedStep(), 46);
}

TEST_F(TutorialTest, ACloudProfileThatNeverPlayedGoesOnInTheStudio) {
  std::filesystem::create_directory(folder / "cloud");
  options.engine.settings["cloud_dir"] = folder / "cloud";
  LaunchToMenu();
  ProfileMgr::Instance().SyncCloudProfile();
  // Gives the upload time to write the file that is read next.
  Play("wait 10");
  const std::filesystem::path file = folder / "cloud/player.game_save_data";
  Profiles other = ProfileStore::Decode(ReadFile(file));
  other.Tutorial = TUTORIAL::START;
  // Puts the cloud's copy ahead of the local one, so that the two conflict and the player is
  // asked.
  other.saveVersion += 5;
  WriteFile(file, ProfileStore::Encode(other));

  ProfileMgr::Instance().FetchCloudData();
  Tap({"Settings", "Back"});
  Play("until popups PopupSaveConflict 5\nwait 1\ntap Cloud\ntap Confirm\nuntil tutorial 18 5");
  // Step 18 is on the screen, but the saved checkpoint is 17, where a restart would resume.
  EXPECT_EQ(SavedStep(), 17);
  FollowTo(26);
}

TEST_F(TutorialTest, AfterASongThatCouldNotBeLoadedTheWayToItIsShownAgain) {
  LaunchAt(TUTORIAL::STUDIO_2);
  FollowTo(49);
  const std::filesystem::path venue = folder / "content/StreamingAssets/AssetBundles/Android/dampfuse";
  // An empty bundle cannot be loaded, so the song asked for at step 49 fails and the tutorial
  // falls back to 46.
  WriteFile(venue, "");
  FollowTo(46);
  Play("until popups PopupOK 1\nwait 0.5\ntap OK");
  // Must go before the second try, which would otherwise meet the same empty file.
  std::filesystem::remove(venue);
  FollowTo(51);
}

TEST_F(TutorialTest, EachFirstVisitIsExplainedOnceAndReturnsToTheStepBefore) {
  LaunchToMenu();
  ProfileMgr& profile = ProfileMgr::Instance();
  // Clears the marks of earlier visits, so that each screen counts as new again.
  profile.EnterCustom() = profile.EnterSpecialMove() = profile.EnterAchivement() = false;
  profile.EnterArchive() = profile.EnterRehearsal() = false;
  const auto tapThrough = [this](std::initializer_list<std::pair<std::string_view, int>> taps) {
    for (const auto& [button, step] : taps) {
      Tap({button});
      EXPECT_EQ(Step(), step) << button;
    }
  };
  // Each pair is a button and the step expected right after its tap. Prev leads from 43 back to
  // 42, and the last Continue returns to 61.
  tapThrough({{"Achievements", 42},
              {"Continue", 43},
              {"Prev", 42},
              {"Continue", 43},
              {"Continue", 61},
              {"Back", 61}});
  tapThrough(
      {{"Archive", 44}, {"Continue", 45}, {"Prev", 44}, {"Continue", 45}, {"Continue", 61}, {"Back", 61}});
  tapThrough({{"Rehearsal", 56},
              {"Continue", 61},
              {"Back", 61},
              {"Band", 61},
              {"Edit", 40},
              {"Continue", 61},
              {"Moves", 41},
              {"Continue", 61}});
  // Time must run at its normal speed once the explanations are closed.
  EXPECT_EQ(Time::Scale(), 1);

  // The visits were saved, so after a new launch the same buttons leave the step at 61.
  LaunchToMenu();
  tapThrough({{"Achievements", 61},
              {"Back", 61},
              {"Archive", 61},
              {"Back", 61},
              {"Rehearsal", 61},
              {"Back", 61},
              {"Band", 61},
              {"Edit", 61},
              {"Moves", 61}});
}

// As a page does: the screen stays, and the next press of the key leaves it.
TEST_F(TutorialTest, TheBackKeyClosesAFirstVisitOnEitherOfItsPages) {
  LaunchToMenu();
  ProfileMgr& profile = ProfileMgr::Instance();
  profile.EnterAchivement() = profile.EnterArchive() = profile.EnterRehearsal() = false;
  const struct {
    std::initializer_list<std::string_view> taps;
    std::string_view view;
    // A reference into the live profile, so the check after the visit sees the new value and not
    // the false set above.
    bool& visited;
  } kVisits[] = {{{"Achievements"}, "ACHIVEMENT", profile.EnterAchivement()},
                 {{"Archive", "Continue"}, "ARCHIVE", profile.EnterArchive()},
                 {{"Rehearsal"}, "REHEARSAL", profile.EnterRehearsal()}};
  for (const auto& visit : kVisits) {
    Tap(visit.taps);
    // The first press closes the explanation, for the archive from its second page, and leaves the
    // screen open. The second press, below, goes to the main menu.
    Play("key Escape\nwait 0.7");
    EXPECT_EQ(Step(), 61) << visit.view;
    EXPECT_EQ(State("popups"), nlohmann::json::array()) << visit.view;
    EXPECT_EQ(State("view"), visit.view);
    EXPECT_TRUE(visit.visited) << visit.view;
    Play("key Escape\nuntil view MAIN_MENU 1\nwait 0.7");
  }
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TutorialTest, BothReplaysEndInTheSettingsAndSaveNoStep) {
  LaunchToMenu();
  Play("tap Settings\nrobot keys 0");
  for (const auto& [button, last] : {std::pair{"BasicTutorial", 14}, {"AdvancedTutorial", 55}}) {
    Play(fmt::format("wait 1\ntap {}", button));
    FollowTo(last);
    EXPECT_EQ(State("misses"), 0) << button;
    // The replay shows step 14 or 55 at this point, but the profile must still hold 61.
    EXPECT_EQ(SavedStep(), 61);
    FollowTo(61);
    EXPECT_EQ(State("view"), "SETTING");
    EXPECT_EQ(Game::Instance().isDemoTutorial, Define::TUTORIAL_TYPE::NORMAL_TUTORIAL);
  }
  EXPECT_THAT(errors, IsEmpty());
}

TEST_F(TutorialTest, AReplayLeftFromThePauseLeavesNothingOnTheScreenOrInTheNextReplay) {
  LaunchToMenu();
  Tap({"Settings", "BasicTutorial"});
  FollowTo(7);
  Tap({"Pause", "Home", "Yes"});
  // The wait lets anything left over from the replay come up before the step and the indicator are
  // checked.
  Play("until view MAIN_MENU 10\nwait 5\nuntil tutorial 61 0");
  EXPECT_FALSE(TutorialManager::Instance()->Object().Find("Indicator")->IsActive());

  Tap({"Settings", "BasicTutorial"});
  FollowTo(6);
  // The new replay starts its song from the beginning and does not go on from where the first was
  // left.
  EXPECT_LT(State("songTime"), 10);
}

}  // namespace
}  // namespace zarvo
