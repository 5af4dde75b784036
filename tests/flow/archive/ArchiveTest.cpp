/*
 * Opens the archive through taps on the running menu and checks which facts open, how the mark for
 * new ones changes, what telemetry a visit sends and that a tour's video plays. Discs and venues
 * are granted directly through the fixture or the database, so no song has to be played. The last
 * test walks through the facts with the arrows to see that pictures exist and texts fit.
 */
#include "core/sprites/SpriteManager.h"
#include "platform/audio/Mixer.h"
#include "platform/video/VideoPlayer.h"
#include "services/telemetry/PavixModule.h"
#include "support/MenuScreenTest.h"

namespace zarvo {
namespace {

using Define::DISC_TYPE;
using Define::NEW_STATUS;

class ArchiveTest : public MenuScreenTest {
 protected:
  static NEW_STATUS MarkOf(std::string_view fact) { return Database::GetArchiveFact(fact)->newStatus; }
};

TEST_F(ArchiveTest, AFactOpensOnlyWhenItsDiscIsWonAndIsNewUntilThen) {
  LaunchToMenu();
  // A silver disc of SD002 is too little for this fact, so the tap on its card leaves the
  // archive's list open and the mark unset.
  GiveDisc("SD002", DISC_TYPE::SILVER);
  Tap({"Archive", "ARF002"});
  EXPECT_EQ(State("view"), "ARCHIVE");
  EXPECT_TRUE(CanTap("ARF002"));
  EXPECT_EQ(MarkOf("ARF002"), NEW_STATUS::NONE);
  EXPECT_EQ(Label("ARF002/Difficulty"), "Medium");

  Tap({"Back"});
  GiveDisc("SD002", DISC_TYPE::PLATINUM);
  Tap({"Archive"});
  EXPECT_TRUE(Find("ARF002/NewBadge").IsActive());
  Tap({"ARF002"});
  EXPECT_EQ(Label("Heading"), "Eleven Seconds");
  Play("key Escape\nwait 0.1");
  EXPECT_FALSE(Find("ARF002/NewBadge").IsActive());

  // The mark must outlast a new launch, so having seen the fact must have been saved by now.
  LaunchToMenu();
  EXPECT_EQ(MarkOf("ARF002"), NEW_STATUS::DONE);
}

TEST_F(ArchiveTest, TheArrowsStepThroughTheEarnedFactsAndTheVisitIsReported) {
  LaunchToMenu();
  for (const char* easy : {"SD001", "SD007", "SD013"}) GiveDisc(easy, DISC_TYPE::SILVER);
  Tap({"Archive", "ARF001"});
  EXPECT_FALSE(CanTap("Previous"));
  // Next goes from ARF001 to ARF005, past the facts not earned, and marks as read just the one it
  // shows.
  Tap({"Next"});
  EXPECT_EQ(MarkOf("ARF005"), NEW_STATUS::DONE);
  EXPECT_EQ(MarkOf("ARF009"), NEW_STATUS::NEW);
  Tap({"Next"});
  EXPECT_FALSE(CanTap("Next"));
  Tap({"Previous", "Back"});

  // The report names the fact shown last, which after Previous is ARF005 and not ARF009.
  const int lastShown = ToInt(PavixModule::GetItemNameTracking("ARF005"));
  EXPECT_EQ(QuitAndReadEventsWith("bookContent"),
            (std::vector<nlohmann::json>{{{"bookContent", lastShown}, {"timeSpent", 2}}}));
}

TEST_F(ArchiveTest, AnUnlockedToursVideoPlaysAtTheMusicsVolumeAndComesBack) {
  LaunchToMenu();
  Tap({"Archive", "Video"});
  EXPECT_EQ(State("view"), "ARCHIVE");

  Tap({"Back"});
  UnlockVenues(1);
  Tap({"Archive"});
  const auto volume = [] {
    // Stays at -1 if the video has no voice, which fails the comparisons below.
    float heard = -1;
    Global<Mixer>().AllVoices().ForEachOf(FindComponent<VideoPlayer>(),
                                          [&](Voice& voice) { heard = voice.volume; });
    return heard;
  };
  // At a setting of 0.5 the film starts at full volume and comes down within 0.7 s; at 0 it must
  // be silent from the start.
  for (const auto& [setting, atFirst] : {std::pair{0.5f, 1.0f}, {0.0f, 0.0f}}) {
    ProfileMgr::Instance().MusicVolume() = setting;
    Tap({"Video"});
    EXPECT_EQ(volume(), atFirst);
    Play("wait 0.7");
    EXPECT_EQ(volume(), setting);
    Play("until view ARCHIVE 20\nwait 0.7");
  }
  EXPECT_EQ(ProfileMgr::Instance().ToursUnlocked(), 0);
}

TEST_F(ArchiveTest, EveryPictureAndFilmIsThereAndEveryFactFitsItsScreen) {
  LaunchToMenu();
  for (SongDifficulty& record : Database::GetSongDifficulty()) {
    record.dicsCollect = ToInt(DISC_TYPE::PLATINUM);
    if (record.difficult == Define::GAME_MODE::EASY && record.ID != "SD000") {
      EXPECT_TRUE(Game::Instance().GetSpriteRehearsal(record.ID)) << record.ID;
    }
  }
  for (const Archive& page : Database::GetListArchive()) {
    EXPECT_TRUE(SpriteManager::Instance().GetArchiveTrailerSprite(page.SPR_ID)) << page.ID;
    EXPECT_TRUE(Game::Instance().spritesVenue->GetSprite(page.VENUE_ID)) << page.ID;
  }
  for (const std::string_view film : Define::TOUR_VIDEOS)
    EXPECT_TRUE(Resources::TryLoad<VideoClip>(film)) << film;

  Tap({"Archive", "ARF001"});
  // The screen is not told which fact to show: the arrows must follow the order of the list from
  // ARF001 on, as the mark is checked before Next is tapped.
  for (const ArchiveFact& fact : Database::GetListArchiveFact()) {
    EXPECT_TRUE(SpriteManager::Instance().GetArchiveThumbnailSprite(fact.SPR_ID_SMALL)) << fact.ID;
    EXPECT_TRUE(SpriteManager::Instance().GetArchiveMemorySprite(fact.SPR_ID_LARGE)) << fact.ID;
    EXPECT_EQ(fact.newStatus, NEW_STATUS::DONE) << fact.ID;
    EXPECT_FALSE(Find("Story").Get<Text>()->Overflows() || Find("Heading").Get<Text>()->Overflows())
        << fact.ID;
    if (CanTap("Next")) Play("tap Next");
  }
}

}  // namespace
}  // namespace zarvo
