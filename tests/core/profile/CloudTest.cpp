/*
 * Checks what happens when the career on the device meets the copy in the cloud: who wins, when
 * the player is asked and what gets uploaded. A recording host stands in for the cloud and the
 * popups; it is plugged in before the profile boots, and it answers either at once or later, when
 * a test calls CloudAnswers. Copies are compared by account and by saveVersion, which grows by one
 * with an upload. The later tests also lock or spoil the store file and its spare, and check that
 * no career is lost unnoticed. Coin amounts differ between the careers of a test, so a balance
 * tells which career is in play.
 */
#include <fmt/core.h>

#include "core/profile/ProfileHost.h"
#include "core/profile/ProfileTest.h"
#include "platform/device/StoreFile.h"
#include "support/StoreLock.h"

namespace zarvo {
namespace {

// Plays the cloud and the user interface for the profile, and keeps what it was told for the test
// to read.
struct RecordingHost : ProfileHost {
  CloudRead LastCloudRead() const override { return cloud; }
  void SaveToCloud(std::string_view envelope) override {
    uploads.push_back(ProfileStore::Decode(envelope));
    // The upload becomes the cloud's content, but counts as not yet received. A test has to call
    // CloudAnswers before the profile compares itself with it.
    cloud = {false, std::string(envelope), cloud.signedUserID};
  }
  void ShowConflictPopup(const Profiles& local, const Profiles& remote) override {
    shownCoins = {local.Coin, remote.Coin};
  }
  void CopyWearTimes(TrackingEquipItemTimeSpent& record) const override {
    record.mEquipTimeSpentArr[0].itemTypeList[0] = wornSeconds;
  }
  void SetTutorialStep(Define::TUTORIAL step) override { tutorial = step; }
  // Counted and not just flagged, so that a test can tell one request to update from repeated
  // ones.
  void OnNewerCareer() override { ++askedToUpdate; }

  CloudRead cloud = {.signedUserID = "me"};
  std::vector<Profiles> uploads;
  std::vector<int> shownCoins;
  Define::TUTORIAL tutorial{};
  float wornSeconds = 0;
  int askedToUpdate = 0;
};

class CloudTest : public ProfileTest {
 protected:
  // Starts with these two copies; an empty text is no copy.
  void Start(const std::string& local, const std::string& cloud) {
    // The engine goes before its folder, so that nothing still running writes to the files or
    // holds them open. The local copy and the host then have to be in place before Boot, which
    // reads both.
    engine.reset();
    std::filesystem::remove_all(options.dataFolder);
    Relaunch();
    if (!local.empty()) KeyValueStore::SetString("profiles", local);
    Plug(cloud);
    Boot();
  }
  void Plug(const std::string& cloud) {
    auto owned = std::make_unique<RecordingHost>();
    // Ownership moves to ProfileHost on the next line, so this pointer is kept for the test's use
    // and holds until another host is plugged in.
    host = owned.get();
    ProfileHost::Plug(std::move(owned));
    // An empty text means that no answer has arrived yet, not that the cloud has answered with
    // nothing. CloudAnswers turns the first into the second.
    host->cloud = {!cloud.empty(), cloud, "me"};
  }

  void CloudAnswers() {
    host->cloud.isReceivedDataFromCloud = true;
    Profile().CheckConflict(false);
  }

  static std::string Copy(std::string user, int version, int coins = 0) {
    return ProfileStore::Encode(
        {.saveVersion = version, .userID = user, .Tutorial = Define::TUTORIAL::DONE, .Coin = coins});
  }

  RecordingHost* host = nullptr;
};

// Whether the rows keep aside a whole career with that many coins.
bool KeepsAsideACareerOf(const StoreRows& rows, int coins) {
  // Damaged records are kept under the profile's key with a suffix. Some of them cannot be decoded
  // at all, and these count as no match, so that the search goes on to the next row.
  return std::ranges::any_of(rows, [coins](const auto& row) {
    if (!row.first.starts_with("profiles") || row.first.find(".damaged-") == std::string::npos) return false;
    try {
      return ProfileStore::Decode(row.second).Coin == coins;
    } catch (const FormatError&) {
      return false;
    }
  });
}

// A profile as a newer build writes it: a higher layout and a member that this build does not know.
const std::string kNewerBuilds =
    R"({"structureVersion": 2, "saveVersion": 9, "userID": "me", "Tutorial": 61, "Coin": 5000, "newThing": 1})";

TEST_F(CloudTest, TheLocalProfileIsUploadedOnlyWhenNothingCanBeLost) {
  // An uploadedAs of 0 stands for no upload. Equal versions 5 and 5 upload as 6, and 7 against 5
  // uploads as 8. With a damaged local copy the cloud's version counts: 0 becomes 1.
  const struct {
    const char* what;
    std::string local, cloud;
    bool conflict;
    int uploadedAs;
  } cases[] = {
      {"first launch", "", "", false, 0},
      {"no answer yet", Copy("me", 5), "", false, 0},
      {"level", Copy("me", 5), Copy("me", 5), false, 6},
      {"ahead", Copy("NULL", 7), Copy("me", 5), false, 8},
      {"behind", Copy("me", 5), Copy("me", 6), true, 0},
      {"another's in the cloud", Copy("me", 5), Copy("you", 1), true, 0},
      {"another's on the device", Copy("you", 9), Copy("me", 1), true, 0},
      {"fresh install", "", Copy("me", 1), true, 0},
      {"damaged on the device", "junk", Copy("me", 0), false, 1},
      {"damaged on the device, another's in the cloud", "junk", Copy("you", 3), true, 0},
      {"damaged in the cloud", Copy("me", 5), "junk", true, 0},
  };
  for (const auto& [what, local, cloud, conflict, uploadedAs] : cases) {
    Start(local, cloud);
    EXPECT_EQ(Profile().isNeedToDisplayConlictPopup, conflict) << what;
    // While the conflict is open no career is loaded; that waits for the player's choice.
    EXPECT_EQ(Profile().IsLoaded(), !conflict) << what;
    EXPECT_EQ(host->uploads.empty() ? 0 : host->uploads[0].saveVersion, uploadedAs) << what;
  }
}

TEST_F(CloudTest, AnEmptyCloudGetsOnlyAProfileOfThisAccountOrOfNone) {
  // "NULL" is the user ID of a profile that belongs to no account yet, so it may go to the account
  // that is signed in. A profile of "you" may not.
  for (const auto& [user, uploads] : {std::pair{"me", 1}, {"NULL", 1}, {"you", 0}}) {
    Start(Copy(user, 1), "");
    CloudAnswers();
    EXPECT_EQ(host->uploads.size(), uploads) << user;
  }
}

TEST_F(CloudTest, AnAnswerDuringPlayKeepsWhatIsNotSavedYet) {
  // The answer is an empty cloud, a level copy or a newer one. The third raises the conflict,
  // which is settled for the local side below, so all three have to end the same way.
  for (const std::string& cloud : {std::string(), Copy("me", 5), Copy("me", 6)}) {
    Start(Copy("me", 5), "");
    // These changes are in memory alone, so reading the stored profile again while handling the
    // answer would lose them.
    Profile().Coin() = 900;
    FirstSong().dicsCollect = 3;
    Database::GetListAchievement()[0].isClaimed[0] = true;
    host->cloud.loadedData = cloud;
    CloudAnswers();
    if (Profile().isNeedToDisplayConlictPopup) Profile().ChooseLocalProfile();

    EXPECT_EQ(FirstSong().dicsCollect, 3);
    EXPECT_TRUE(Database::GetListAchievement()[0].isClaimed[0]);
    ASSERT_EQ(host->uploads.size(), 1);
    EXPECT_EQ(host->uploads[0].Coin, 900);
    // The disc total is worked out from the song rows when the profile is uploaded, which shows
    // that the rows went along.
    EXPECT_EQ(host->uploads[0].Disc, 3);
  }
}

TEST_F(CloudTest, AnUploadAtTheStartLeavesTheLastRunsWearTimesToBeReported) {
  Start(Copy("me", 5), "");
  host->wornSeconds = 90;
  Profile().Save();

  Relaunch();
  // The new host reports 0 seconds worn, so the 90 found at the end can come from nowhere but the
  // last run's record.
  Plug(Copy("me", 5));
  Database::LoadData();
  // The steps of a start are called one by one here, to have the answer and its upload come before
  // Init. That upload must not overwrite the stored wear times with the new run's empty ones.
  CloudAnswers();
  Profile().Init();
  Profile().Save();
  EXPECT_EQ(host->uploads.size(), 1);
  EXPECT_EQ(Profile().GetEquipTimeSpentArr()[0].itemTypeList[0], 90);
}

TEST_F(CloudTest, ChoosingTheLocalCopySettlesTheConflict) {
  Start(Copy("you", 2, 10), Copy("me", 6, 20));
  Profile().ShowPopupConflict();
  EXPECT_THAT(host->shownCoins, testing::ElementsAre(10, 20));
  EXPECT_FALSE(Profile().isSolveConflict);

  Profile().ChooseLocalProfile();
  EXPECT_TRUE(Profile().isSolveConflict);
  EXPECT_EQ(host->tutorial, Define::TUTORIAL::DONE);
  CloudAnswers();
  EXPECT_FALSE(Profile().isNeedToDisplayConlictPopup);
  EXPECT_EQ(host->uploads.back().Coin, 10);
  // The local copy starts at 2, the choice saves it as 3, and the answer then finds both sides
  // level and uploads it as 4. The cloud's former 6 plays no part any more.
  EXPECT_EQ(host->uploads.back().saveVersion, 4);
}

TEST_F(CloudTest, ChoosingTheCloudCopyReplacesANewProfileAchievementsAndAll) {
  Start("", "");
  host->cloud.loadedData = Sealed(R"({"saveVersion": 3, "userID": "me", "Tutorial": 61, "Coin": 20,
      "songDifficulty": [{"ID": "SD001", "dicsCollect": 2}], "achievementList": [{"mType": 1, "isClaimed": [true, false, false]}]})");
  CloudAnswers();
  Profile().ShowPopupConflict();
  // 200 is what a new profile starts with, and 20 is the cloud's balance.
  EXPECT_THAT(host->shownCoins, testing::ElementsAre(200, 20));
  Profile().ChooseCloudProfile();
  EXPECT_EQ(host->tutorial, Define::TUTORIAL::DONE);
  EXPECT_EQ(host->uploads.at(0).saveVersion, 4);

  // Shows that the chosen career was stored and not just held in memory. The achievement is found
  // by its type: the entry with mType 1 fills the second of the list.
  Reboot();
  EXPECT_EQ(Profile().Coin(), 20);
  EXPECT_EQ(FirstSong().dicsCollect, 2);
  EXPECT_TRUE(Database::GetListAchievement()[1].isClaimed[0]);
}

TEST_F(CloudTest, ACloudCopyWithMoreCoinsThanACareerCanEarnIsAdoptedCut) {
  Start("", "");
  host->cloud.loadedData =
      Sealed(R"({"saveVersion": 3, "userID": "me", "Tutorial": 61, "Coin": 2147483647})");
  CloudAnswers();
  Profile().ChooseCloudProfile();
  // The largest int is cut to the ceiling and not refused, and the finished tutorial shows that
  // the rest of the copy was taken.
  EXPECT_EQ(Profile().Coin(), Define::kCareerCeiling);
  EXPECT_EQ(Profile().Tutorial(), Define::TUTORIAL::DONE);
}

TEST_F(CloudTest, AnUnreadableCloudCopyIsNeverAdoptedAndReplacedOnlyByChoice) {
  // Properly sealed, but the JSON breaks off in the middle, so it decrypts and then fails to
  // parse.
  const std::string unreadable = Sealed(R"({"userID": "secret-account", "Coin": )");
  Start(Copy("me", 5, 10), unreadable);
  // The choice must have no effect here, because there is nothing readable to adopt.
  Profile().ChooseCloudProfile();
  CloudAnswers();
  EXPECT_EQ(Profile().Coin(), 10);
  EXPECT_FALSE(Profile().isNeedToDisplayConlictPopup);
  EXPECT_TRUE(host->uploads.empty());
  // Errors about an unreadable profile must not quote its content, which holds the account's ID.
  EXPECT_THAT(log, testing::Each(testing::Not(testing::HasSubstr("secret-account"))));

  Start(Copy("me", 5, 10), unreadable);
  Profile().ChooseLocalProfile();
  EXPECT_EQ(host->uploads.at(0).Coin, 10);
}

TEST_F(CloudTest, WithEveryCopyOnTheDeviceDamagedTheCloudCareerIsTakenBeforeAnythingElseIsUploaded) {
  // Neither the cloud's version nor the moment of its answer may matter. With version 0 the copy
  // is not ahead of a new career, yet it still has to win.
  for (const int cloudVersion : {0, 5}) {
    for (const bool answersFirst : {true, false}) {
      Relaunch();
      KeyValueStore::DeleteAll();
      // Both the profile and the last good copy are spoiled, so that the device has nothing of its
      // own to fall back on.
      KeyValueStore::SetString("profiles", "junk");
      KeyValueStore::SetString(ProfileStore::kLastGoodKey, "junk");
      ASSERT_TRUE(SaveStore());  // the spare gets the same
      Relaunch();
      const std::string cloud = Copy("me", cloudVersion, 20);
      Plug(answersFirst ? cloud : "");
      Boot();
      if (!answersFirst) {
        Profile().Save();  // the new career is stored before the cloud answers
        host->cloud.loadedData = cloud;
        CloudAnswers();
      }
      const std::string what =
          fmt::format("counter {}, {}", cloudVersion, answersFirst ? "answer first" : "answer later");
      EXPECT_FALSE(Profile().isNeedToDisplayConlictPopup) << what;
      EXPECT_EQ(Profile().Coin(), 20) << what;
      ASSERT_EQ(host->uploads.size(), 1) << what;
      EXPECT_EQ(host->uploads[0].Coin, 20) << what;
      // The upload continues the cloud's count, 0 to 1 or 5 to 6, and not that of the new career.
      EXPECT_EQ(host->uploads[0].saveVersion, cloudVersion + 1) << what;
    }
  }
}

TEST_F(CloudTest, ACopyOfANewerBuildIsNeitherTakenNorWrittenOverAndThePlayerIsAskedToUpdate) {
  for (const bool onTheDevice : {false, true}) {
    const std::string what = onTheDevice ? "on the device" : "in the cloud";
    const std::string newer = Sealed(kNewerBuilds);
    // Puts the newer build's copy on one side and an ordinary career on the other, then swaps
    // them.
    Start(onTheDevice ? newer : Copy("me", 5, 10), onTheDevice ? Copy("me", 5, 10) : newer);
    // Saved before and after the answer, because each save is a chance to write over the newer
    // copy or to ask a second time.
    Profile().Save();
    CloudAnswers();
    Profile().Save();
    ASSERT_TRUE(SaveStore());

    EXPECT_TRUE(Profile().NeedsNewerBuild()) << what;
    EXPECT_EQ(host->askedToUpdate, 1) << what;
    EXPECT_TRUE(host->uploads.empty()) << what;
    EXPECT_FALSE(Profile().isNeedToDisplayConlictPopup) << what;
    EXPECT_EQ(Profile().IsLoaded(), !onTheDevice) << what;
    if (onTheDevice) {
      // Compared as sealed text, so even a rewrite that decodes to the same values would be
      // noticed.
      EXPECT_EQ(ReadStoreFile(store).at("profiles"), newer) << what;
      EXPECT_EQ(ReadStoreFile(spare).at("profiles"), newer) << what;
    } else {
      EXPECT_EQ(host->cloud.loadedData, newer) << what;
      EXPECT_EQ(Profile().Coin(), 10) << what << ": the local career plays on";
    }
  }
}

TEST_F(CloudTest, ASpareThatIsUnlockedLateNeverTakesOverTheCareerThatTheRunTookFromTheCloud) {
  Start("", "");
  // 658 is the career that ends up in the spare, 1000 the cloud's, and 1271 what the run makes of
  // the cloud's.
  Profile().Coin() = 658;
  Profile().Save();
  SpoilBothCareerRecords();
  // The cloud copy was uploaded after the spare's last save.
  const std::string cloud = ProfileStore::Encode({.saveVersion = 3,
                                                  .userID = "me",
                                                  .Tutorial = Define::TUTORIAL::DONE,
                                                  .Coin = 1000,
                                                  .localSaveCount = 2});
  {
    StoreLock lock(spare);
    Relaunch();
    Plug(cloud);
    Boot();
    // With the spare out of reach the device's career is not known to be lost, so the player chooses.
    ASSERT_TRUE(Profile().isNeedToDisplayConlictPopup);
    Profile().ShowPopupConflict();
    Profile().ChooseCloudProfile();
    EXPECT_EQ(Profile().Coin(), 1000);
    Profile().Coin() = 1271;
    Profile().Save();
    ASSERT_TRUE(SaveStore());
  }
  // The lock ended with the block above, so this is the first save that can reach the spare. The
  // 658 found there has to be put aside, neither adopted nor written over.
  Profile().Save();
  ASSERT_TRUE(SaveStore());
  EXPECT_EQ(Profile().Coin(), 1271);
  Reboot();
  EXPECT_EQ(Profile().Coin(), 1271);
  for (const auto& file : {store, spare}) {
    const StoreRows rows = ReadStoreFile(file);
    EXPECT_EQ(ProfileStore::Decode(rows.at("profiles")).Coin, 1271) << file;
    EXPECT_TRUE(KeepsAsideACareerOf(rows, 658)) << file << ": the spare's, which the run never saw";
  }
}

// The device's career starts with 5 local saves and the chosen cloud copy with none recorded, so a
// plain comparison of save counts would bring back the 300 coins at the next start.
TEST_F(CloudTest, ACloudCopyThatThePlayerChoseOutranksTheCopiesOnTheDeviceThatItHadFewerSavesThan) {
  Start(ProfileStore::Encode({.saveVersion = 2,
                              .userID = "you",
                              .Tutorial = Define::TUTORIAL::DONE,
                              .Coin = 300,
                              .localSaveCount = 5}),
        "");
  Profile().Save();
  ASSERT_TRUE(SaveStore());
  {
    // The spare stays out of reach for the whole run, so it is never written.
    const StoreLock lock(spare);
    Relaunch();
    Plug(ProfileStore::Encode(
        {.saveVersion = 1, .userID = "me", .Tutorial = Define::TUTORIAL::DONE, .Coin = 20}));
    Boot();
    ASSERT_TRUE(Profile().isNeedToDisplayConlictPopup);
    Profile().ShowPopupConflict();
    Profile().ChooseCloudProfile();
    EXPECT_EQ(Profile().Coin(), 20);
    // Shut down while the lock is still held; after the block the closing engine could reach the
    // spare, and the case would no longer be tested.
    engine.reset();
  }
  Reboot();
  EXPECT_EQ(Profile().Coin(), 20);
}

TEST_F(CloudTest, WithAFileOutOfReachTheCloudCopyIsNotTakenUnaskedAndTheCareerInTheFileIsNotLost) {
  Start("", "");
  Profile().Coin() = 658;
  Profile().Save();
  SpoilBothCareerRecords();
  // Another device's career, with more saves than this one.
  const std::string cloud = ProfileStore::Encode({.saveVersion = 5,
                                                  .userID = "me",
                                                  .Tutorial = Define::TUTORIAL::DONE,
                                                  .Coin = 1000,
                                                  .localSaveCount = 9});
  {
    const StoreLock lock(spare);
    Relaunch();
    Plug(cloud);
    Boot();
    EXPECT_TRUE(Profile().isNeedToDisplayConlictPopup) << "the player is asked";
    EXPECT_TRUE(host->uploads.empty());
    Profile().ShowPopupConflict();
    Profile().ChooseCloudProfile();
  }
  Profile().Save();
  ASSERT_TRUE(SaveStore());
  // The player chose the cloud without knowing of the 658 coins, so that career has to stay in the
  // file under a key of its own.
  EXPECT_TRUE(KeepsAsideACareerOf(ReadStoreFile(spare), 658))
      << "the career in the spare, which the run never saw";
}

}  // namespace
}  // namespace zarvo
