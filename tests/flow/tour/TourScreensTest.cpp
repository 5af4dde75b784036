/*
 * Plays the venue map and the song carousel as a player would: scripts of taps, drags and waits
 * drive the launched game, then the scene, the database and the profile are read. The database
 * counts venues from 0, so index 0 is CV001. In the carousel each venue has two songs and each
 * song three difficulties, so SD005 is the second difficulty of the second song.
 */
#include <gmock/gmock.h>

#include "platform/audio/AudioSource.h"
#include "platform/device/Screen.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/layout/Box.h"
#include "support/MenuScreenTest.h"

namespace zarvo {
namespace {

using Define::DISC_TYPE;

using VenueMapTest = MenuScreenTest;

TEST_F(VenueMapTest, AVenueUnlocksOnceAfterItsVideoAndStaysUnlocked) {
  LaunchToMenu();
  GiveDisc("SD001", DISC_TYPE::GOLD);
  GiveDisc("SD002", DISC_TYPE::GOLD);
  // CV002 is tapped while CV001 is still locked and must not start its own unlock. The second tap
  // on CV001 must not start another one: a single unlocked tour is counted at the end.
  Tap({"Tour", "CV002", "CV001", "CV001"});
  Play("until view VIDEO 1");
  EXPECT_EQ(Game::Instance().venueID, "CV001");
  // The unlock is not recorded while the video still runs.
  EXPECT_FALSE(Database::VenuesIsUnlocked(0));

  Play("until view VENUE 20\nwait 0.7");
  EXPECT_FALSE(Find("CV001/Status").IsActive());
  EXPECT_TRUE(Find("CV002/Ready").IsActive());
  EXPECT_TRUE(Find("CV003/Locked").IsActive());
  EXPECT_FLOAT_EQ(Find("Player").Get<Box>()->ScreenRect().Center().x,
                  Find("CV002").Get<Box>()->ScreenRect().Center().x);

  // Two events carry "tours" and just the second has a value in it, so the double tap was reported
  // as one unlock.
  const auto events = QuitAndReadEventsWith("tours");
  ASSERT_EQ(events.size(), 2);
  EXPECT_TRUE(events[0]["songName"] != 0 && events[0]["tours"] == 0);
  EXPECT_TRUE(events[1]["songName"] == 0 && events[1]["tours"] != 0);
  LaunchToMenu();
  EXPECT_TRUE(Database::VenuesIsUnlocked(0));
  EXPECT_FALSE(Database::VenuesIsUnlocked(1));
  EXPECT_EQ(ProfileMgr::Instance().ToursUnlocked(), 1);
}

TEST_F(VenueMapTest, AVideoThatIsSkippedOrDamagedStillUnlocks) {
  // This is the video of CV002, made unreadable before the launch. CV001 below covers the skipped
  // video, CV002 the damaged one.
  WriteResource("TourVideos/AxleRoadhouse.ogv", "no film");
  LaunchToMenu();
  GiveDisc("SD001", DISC_TYPE::GOLD);
  GiveDisc("SD002", DISC_TYPE::GOLD);
  // The first tap comes before the card has shown that it is ready.
  Play("tap Tour\nwait 0.3\ntap CV001\nuntil view VIDEO 2\nwait 0.6\nkey Escape\nuntil view VENUE 0.1");
  EXPECT_TRUE(Database::VenuesIsUnlocked(0));

  Play("wait 5\ntap CV002\nwait 2\nuntil view VENUE 0");
  EXPECT_TRUE(Database::VenuesIsUnlocked(1));
  EXPECT_EQ(ProfileMgr::Instance().ToursUnlocked(), 2);
}

TEST_F(VenueMapTest, LeavingDuringTheUnlockCallsItOff) {
  LaunchToMenu();
  UnlockVenues(1);
  GiveDisc("SD001", DISC_TYPE::GOLD);
  GiveDisc("SD002", DISC_TYPE::GOLD);
  Tap({"Tour"});
  // The tap on CV002 begins its unlock, and the tap on CV001 leaves for that venue's songs before
  // it is done.
  Play("tap CV002\ntap CV001\nwait 2\nuntil view SONG 0");
  EXPECT_EQ(Game::Instance().venueID, "CV001");

  Tap({"Back"});
  EXPECT_TRUE(Find("CV002/Ready").IsActive());
  EXPECT_FALSE(Database::VenuesIsUnlocked(1));
}

class CarouselTest : public MenuScreenTest {
 protected:
  // With four pages, on the first.
  void OpenCarousel() {
    LaunchToMenu();
    UnlockVenues(2);
    Tap({"Tour", "CV001"});
  }

  // Runs from 0 on the first page to 1 on the last, so page 1 of four is at 1/3.
  static float Scroll() { return Find("Carousel").Get<ScrollView>()->Value(); }
  static AudioSource& Preview() { return *Screens::Current()->Get<AudioSource>(); }
};

TEST_F(CarouselTest, SwipesAndArrowsTurnOnePageAndChooseItsVenue) {
  OpenCarousel();
  EXPECT_FALSE(CanTap("Previous"));
  Drag(0.6f, 0.5f, 0.2f);
  // A finger that only rests on the gliding pages turns nothing.
  Play("down 0 0.5 0.2\nwait 0.2\nup 0\nwait 0.8");
  EXPECT_EQ(Game::Instance().mSongIndex, 1);
  EXPECT_NEAR(Scroll(), 1 / 3.0, 1e-4);

  // The second tap comes while the pages still glide and adds nothing: page 1 becomes 2, not 3.
  Play("tap Next\ntap Next\nwait 0.7");
  EXPECT_EQ(Game::Instance().mSongIndex, 2);
  EXPECT_EQ(Game::Instance().venueID, "CV002");
  EXPECT_EQ(Label("Title/Venue"), "Axle Roadhouse");

  // A new window shape changes the page width, yet the carousel must stay on page 2 of 0 to 3.
  Screen::SetWindowSize(1024, 768);
  Play("wait 0.1");
  EXPECT_NEAR(Scroll(), 2 / 3.0, 1e-4);
  Tap({"Next"});
  EXPECT_FALSE(CanTap("Next"));
  // Turns back from the last page, 3, to page 2, whose Medium is SD008.
  Drag(0.4f, 0.5f, 0.2f);
  Play("wait 0.7");
  Tap({"Medium"});
  EXPECT_EQ(Game::Instance().mCurSongDiffID, "SD008");
}

TEST_F(CarouselTest, ThePreviewStartsAfterASecondRepeatsAfterThreeAndEndsWithThePage) {
  OpenCarousel();
  EXPECT_FALSE(Preview().IsPlaying());
  Play("wait 0.4");
  ASSERT_TRUE(Preview().IsPlaying());
  EXPECT_THAT(Preview().Clip()->File().name, testing::HasSubstr("FUSE"));

  ASSERT_TRUE(driver->WaitUntil([] { return Preview().HasEnded(); }, 40));
  // Two waits enclose the pause of three seconds: still silent after 2.8, playing again by 3.2.
  Play("wait 2.8");
  EXPECT_FALSE(Preview().IsPlaying());
  Play("wait 0.4");
  EXPECT_TRUE(Preview().IsPlaying());

  Tap({"Next"});
  // Turning the page drops the old clip at once; the next song's clip is there after the further
  // wait.
  EXPECT_FALSE(Preview().Clip());
  Play("wait 0.4");
  EXPECT_THAT(Preview().Clip()->File().name, testing::HasSubstr("RUST"));
}

TEST_F(CarouselTest, ALockedDifficultyLeavesTheOthersAliveAndTheFirstPressWins) {
  OpenCarousel();
  Tap({"HardLocked"});
  // Both taps fall on the same page before loading starts. SD002 is Medium, the one pressed first.
  Play("until view SONG 0\ntap Medium\ntap Easy\nuntil view LOADING 1");
  EXPECT_EQ(Game::Instance().mCurSongDiffID, "SD002");
}

TEST_F(CarouselTest, APageShowsItsRecordsAndThePlayButtonStartsItsSong) {
  OpenCarousel();
  GiveDisc("SD002", DISC_TYPE::GOLD);
  Database::GetSongDifficultyByID("SD002")->bestScore = 81250;
  Database::GetSongDifficultyByID("SD003")->unlocked = true;
  // The records were changed while the page was open, so it is left and entered again to show
  // them.
  Tap({"Back", "CV001"});
  EXPECT_EQ(Label("Medium/Score"), "81250");
  // A gold disc counts as silver too, but not as platinum.
  EXPECT_TRUE(Find("Medium/Silver/Won").IsActive() && Find("Medium/Gold/Won").IsActive());
  EXPECT_FALSE(Find("Medium/Platinum/Won").IsActive() || Find("Easy/Silver/Won").IsActive());
  EXPECT_TRUE(CanTap("Hard"));

  // Play starts SD004, the song's first difficulty; the press on the locked one before it has not
  // changed that.
  Tap({"Next", "HardLocked", "Play"});
  EXPECT_EQ(Game::Instance().mCurSongDiffID, "SD004");
  EXPECT_EQ(Game::Instance().mSongIdxInStadium, 1);
  Play("until view INGAME 30");
}

TEST_F(CarouselTest, APageThatIsGlidingAwayStartsItsOwnSongInItsOwnVenue) {
  OpenCarousel();
  Tap({"Next"});
  // Next sets off from page 1 towards page 2, which belongs to CV002. Medium is tapped on the page
  // that is leaving, so the song, its index and its venue must all be those of page 1.
  Play("tap Next\ntap Medium\nuntil view LOADING 1");
  const Game& game = Game::Instance();
  EXPECT_EQ(game.mCurSongDiffID, "SD005");
  EXPECT_EQ(game.venueID, "CV001");
  EXPECT_EQ(game.mSongIndex, 1);
}

TEST_F(CarouselTest, PlayAndBackAtOnceDoOneOfTheTwo) {
  OpenCarousel();
  // Two fingers hold Back and Play together, and the one that went down first decides. Here that
  // is Back, and the wait of 6 seconds would let a concert that had started anyway show itself.
  // Below, the order is reversed and the concert begins.
  Play("down 0 0.05 0.92\ndown 1 0.87 0.09\nwait 0.1\nup 0\nup 1");
  Play("wait 6\nuntil view VENUE 0\nuntil performance NONE 0");
  Tap({"CV001"});
  Play("down 0 0.87 0.09\ndown 1 0.05 0.92\nwait 0.1\nup 0\nup 1\nuntil view INGAME 10");
}

TEST_F(CarouselTest, AProfileWithFewerVenuesHidesTheirPages) {
  OpenCarousel();
  Tap({"Back"});
  // As when the cloud's copy of a shorter career is chosen.
  Database::SetUnlockConcertVenuesByIndex(1, false);
  Tap({"CV001", "Next"});
  Play("wait 0.7");
  EXPECT_EQ(Game::Instance().mSongIndex, 1);
  EXPECT_FALSE(CanTap("Next"));
  // Two pages are left of four, so page 1 is now the last and the scroll is at its end.
  EXPECT_NEAR(Scroll(), 1, 1e-4);
  int dots = 0;
  for (const auto& dot : Find("PageDots").Children()) dots += dot->IsActiveSelf();
  EXPECT_EQ(dots, 2);
}

TEST_F(CarouselTest, OnePageIsEnough) {
  LaunchToMenu();
  UnlockVenues(1);
  // Moves the second song out of CV001, which leaves that venue, the one unlocked, with a single
  // page.
  Database::GetSongByID("SV002")->concertVenuesID = "CV002";
  Tap({"Tour", "CV001"});
  EXPECT_EQ(Scroll(), 0);
  EXPECT_TRUE(CanTap("Easy") && !CanTap("Next") && !CanTap("Previous"));
}

}  // namespace
}  // namespace zarvo
