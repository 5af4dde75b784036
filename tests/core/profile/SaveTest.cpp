/*
 * Saves a career, then damages, locks or swaps what lies on disk, restarts the game and checks
 * which career comes back. A career is sealed as encrypted text under "profiles", with a fallback
 * under "profilesLastGood", and the spare file holds these records too, so a test can spoil one
 * layer at a time. When two readable files disagree, the higher localSaveCount decides. Saves are
 * written on the store's own thread, so a test that has saved waits for them or closes the engine
 * before it replaces a file.
 */
#include <fmt/core.h>

#include "core/profile/ProfileTest.h"
#include "platform/base/Files.h"
#include "platform/crypto/Crypto.h"
#include "platform/device/AsideRecords.h"
#include "platform/device/StoreFile.h"
#include "platform/engine/Random.h"
#include "support/StoreLock.h"

namespace zarvo {
namespace {

using namespace Define;

// An envelope's plain text starts with 32 characters that decryption drops unread, so any filler
// of that length will do.
const std::string kPrefix(32, 'p');

// Encrypts the text exactly as given. Sealed adds the prefix, marker and salt itself, so envelopes
// with a broken or absent marker have to be built here.
std::string Enciphered(std::string_view plain) {
  return EncodeBase64(EncryptAes256Ecb(plain, ENCRYPT_KEY_VERSION));
}

class SaveTest : public ProfileTest {
 protected:
  // Input and output pass through files in the test's folder, so that text with quotes or braces
  // needs no shell quoting. A nonzero exit of the command fails the test.
  std::string OpenSsl(std::string_view arguments, std::string_view input) const {
    std::string key;
    // The -K option takes the key in hex, two digits a byte, so 'A' becomes 41.
    for (const char c : ENCRYPT_KEY_VERSION) key += fmt::format("{:02x}", c);
    const std::string in = folder / "in";
    const std::string out = folder / "out";
    WriteFile(in, input);
    EXPECT_EQ(std::system(
                  fmt::format("openssl enc {} -aes-256-ecb -K {} -in '{}' -out '{}'", arguments, key, in, out)
                      .c_str()),
              0);
    return ReadFile(out);
  }

  // The values that a file keeps aside for `key`, oldest first.
  static std::vector<std::string> KeptAside(const std::filesystem::path& file, std::string_view key) {
    // The rows are read from the file itself, which lags behind memory until the store's thread
    // has written.
    KeyValueStore::WaitForSaves();
    std::vector<std::pair<int, std::string>> found;
    // The dot ends the key, so a search for "profiles" does not pick up
    // "profilesLastGood.damaged-1".
    const std::string prefix = fmt::format("{}.damaged-", key);
    for (const auto& [name, value] : ReadStoreFile(file)) {
      if (name.starts_with(prefix)) found.emplace_back(std::stoi(name.substr(prefix.size())), value);
    }
    // Sorted by number, because as text "damaged-10" would come before "damaged-9".
    std::ranges::sort(found);
    std::vector<std::string> values;
    for (auto& [number, value] : found) values.push_back(std::move(value));
    return values;
  }

  // Gives the coins that are on disk in this file, which can differ from those of the career in
  // play.
  static int SavedCoins(const std::filesystem::path& file) {
    KeyValueStore::WaitForSaves();
    return ProfileStore::Decode(ReadStoreFile(file).at("profiles")).Coin;
  }
};

TEST_F(SaveTest, TheOpensslCommandOpensOurEnvelopeAndWeOpenItsOwn) {
  Boot();
  Profile().Save();
  // With -A the tool reads the base64 as one single line, the form in which the game writes it.
  const std::string plain = OpenSsl("-d -a -A", KeyValueStore::GetString("profiles"));
  EXPECT_THAT(
      plain.substr(32, 140),
      testing::ContainsRegex(R"(^MySaltIndacationString\{[0-9]+\}\{"structureVersion":1,"saveVersion":0,)"
                             R"("userID":"NULL","Tutorial":0,"Coin":200,"Disc":0,)"));

  // The salt is two characters, six bytes and three UTF-16 units long.
  KeyValueStore::SetString(
      "profiles", OpenSsl("-a", kPrefix + R"(MySaltIndacationString{3}{"Coin":4321,"localSaveCount":9}é🎸)"));
  // The tool's -a without -A breaks the base64 into lines, so this load also shows that line
  // breaks are accepted. The count of 9 lies above the 1 of the save before, so no older copy
  // outranks this one. CostumesUnlocked is not in the JSON, and its 4 is the default for a missing
  // field.
  Reboot();
  EXPECT_EQ(Profile().Coin(), 4321);
  EXPECT_EQ(Profile().CostumesUnlocked(), 4);
}

TEST_F(SaveTest, AnEnvelopeGivesBackAnyTextAndIsNeverTheSame) {
  // Envelopes differ from call to call, hence the many rounds. The second text starts with "}{",
  // the same pair that stands between the marker's number and the content, so the end of the
  // marker must not be looked for further on.
  for (int i = 0; i < 200; ++i) {
    for (const char* text : {"", "}{ größer 音楽 🎸"})
      ASSERT_EQ(VCrypto::Decrypt(Sealed(text), ENCRYPT_KEY_VERSION), text);
  }
  EXPECT_NE(Sealed("same"), Sealed("same"));
  // Without a marker only the 32 characters go, and all the rest counts as content.
  EXPECT_EQ(VCrypto::Decrypt(Enciphered(kPrefix + "no marker"), ENCRYPT_KEY_VERSION), "no marker");
}

TEST_F(SaveTest, AFirstStartWritesOnlyTheAgeGateAndNothingIsSavedBeforeAProfileIsLoaded) {
  // Before Boot there is no profile, so Save has nothing to write and SaveProfile gives an empty
  // string instead of an envelope of defaults.
  Profile().Save();
  EXPECT_EQ(Profile().SaveProfile(), "");
  Boot();
  EXPECT_FALSE(Profile().HasProfile());
  EXPECT_FALSE(KeyValueStore::HasKey("settings"));
  EXPECT_EQ(KeyValueStore::GetString("ageGate"),
            R"({"mIsAgreed":false,"mIsShowedParentInfo":false,"mIsRequestLocalPush":false,"mAge":-1})");
  EXPECT_EQ(Profile().GetArrCostumeID()[2], Database::GetCostume(COSTUME_CHAR::ULVO, 0)->ID);
  EXPECT_THAT(Profile().GetArrSpecialMoveID(), testing::ElementsAre("TS02", "KS01", "US01", "DS01"));

  // Boot alone leaves HasProfile false. Initialize creates the profile, and from then on
  // SaveProfile gives a real envelope.
  Profile().Initialize();
  const Profiles saved = ProfileStore::Decode(Profile().SaveProfile());
  EXPECT_EQ(saved.songDifficulty.size(), 61);
  EXPECT_EQ(saved.achievementList.size(), 10);
}

TEST_F(SaveTest, EveryKindOfProgressIsThereAfterARestart) {
  Boot();
  // The numbers all differ, so two fields swapped on the way to the disk or back would show.
  FirstSong() = {.ID = "SD001",
                 .dicsCollect = 2,
                 .bestScore = 11,
                 .performSpecialMoves = 12,
                 .TotalSpecialMoves = 13,
                 .perfectCombo = 14};
  Database::SetUnlockConcertVenuesByIndex(3, true);
  Database::GetCostume(COSTUME_CHAR::DORAL, 1)->status = ITEM_STATUS::UNLOCK;
  Database::GetCostume(COSTUME_CHAR::DORAL, 0)->SetBodyID("DT_HiVis");
  Database::GetCostumeItem("DT_HiVis")->newStatus = NEW_STATUS::NEW;
  Database::GetSMItem("KS02")->isPlayed = true;
  Database::GetArchiveFact("ARF007")->newStatus = NEW_STATUS::DONE;
  Database::GetListAchievement()[4].isClaimed[1] = true;
  Profile().SetCostumeID(COSTUME_CHAR::DORAL, 1);
  Profile().MusicVolume() = 0.3f;
  Profile().GetEquipTimeSpentArr()[2].itemTypeList[1] = 8;
  Profile().SaveEventSingleMissionPlayedOnLocal({.score = 99});
  Profile().Save();

  Reboot();
  const SongDifficulty& song = FirstSong();
  EXPECT_EQ(std::tuple(song.unlocked, song.bestScore, song.performSpecialMoves, song.TotalSpecialMoves,
                       song.perfectCombo),
            std::tuple(false, 11, 12, 13, 14));
  // Nothing above sets Disc. It follows from the dicsCollect of 2 on the only song that has any.
  EXPECT_EQ(Profile().Disc(), 2);
  EXPECT_TRUE(Database::VenuesIsUnlocked(3));
  EXPECT_EQ(Database::GetCostume(COSTUME_CHAR::DORAL, 1)->status, ITEM_STATUS::UNLOCK);
  EXPECT_EQ(Database::GetCostume(COSTUME_CHAR::DORAL, 0)->GetBodyID(), "DT_HiVis");
  EXPECT_EQ(Database::GetCostumeItem("DT_HiVis")->newStatus, NEW_STATUS::NEW);
  EXPECT_TRUE(Database::GetSMItem("KS02")->isPlayed);
  EXPECT_EQ(Database::GetArchiveFact("ARF007")->newStatus, NEW_STATUS::DONE);
  EXPECT_TRUE(Database::GetListAchievement()[4].isClaimed[1]);
  EXPECT_EQ(Profile().GetCostumeIndex(COSTUME_CHAR::DORAL), 1);
  EXPECT_EQ(Profile().MusicVolume(), 0.3f);
  EXPECT_EQ(Profile().GetEquipTimeSpentArr()[2].itemTypeList[1], 8);
  EXPECT_EQ(Profile().GetTrackingEventPlayedMission().score, 99);

  Profile().ResetAll();
  // The restart shows that the reset reached the disk and that no fallback brings the old discs
  // back.
  Reboot();
  EXPECT_EQ(Database::GetCurrentDisc(), 0);
}

TEST_F(SaveTest, AProfileOfAnotherCatalogueKeepsItsEntriesAndGainsTheNewOnes) {
  KeyValueStore::SetString("profiles", Sealed(R"({"concertVenues": [{"ID": "CV099", "isUnlocked": true}],
      "arrCostumeID": ["gone", "", "", ""], "costumeItemsStatus": [{"ID": "TA_KC", "status": 0, "newStatus": 1}]})"));
  Boot();
  EXPECT_EQ(Database::GetCostumeItem("TA_KC")->newStatus, NEW_STATUS::DONE);
  // No costume has the ID "gone", so the character falls back to its first costume.
  EXPECT_EQ(Profile().GetCostumeIndex(COSTUME_CHAR::TAVO), 0);
  const Profiles saved = ProfileStore::Decode(Profile().SaveProfile());
  // The unknown CV099 stays first with its unlocked state, and the catalogue's ten venues are
  // added behind it, which makes 11.
  ASSERT_EQ(saved.concertVenues.size(), 11);
  EXPECT_TRUE(saved.concertVenues[0].isUnlocked);
  EXPECT_EQ(saved.concertVenues[1].ID, "CV001");
}

TEST_F(SaveTest, ADamagedProfileIsKeptAsideAndTheLastGoodOneTakesItsPlace) {
  Boot();
  Profile().Coin() = 777;
  Profile().Save();
  // The texts fail at ever deeper steps: base64, cipher, prefix, marker, JSON, then the types and
  // ranges of fields. The 400 characters are whole base64 but give 300 bytes, which is no multiple
  // of the 16-byte AES block. 3000000000 does not fit an int, 62 lies just past the finished
  // tutorial's 61, and the costume list has one entry where four belong.
  const std::string damaged[] = {
      "",
      "not base64!",
      KeyValueStore::GetString("profiles").substr(0, 400),
      VCrypto::Encrypt("{}", std::string(32, 'k')),
      Enciphered("short"),
      Enciphered(kPrefix + "MySaltIndacationString{99}{}"),
      Enciphered(kPrefix + "MySaltIndacationString}{"),
      Sealed("{"),
      Sealed("null"),
      Sealed(R"({"Coin": "many"})"),
      Sealed(R"({"Coin": 3000000000})"),
      Sealed(R"({"Tutorial": 62})"),
      Sealed(R"({"arrCostumeID": ["one"]})"),
      Sealed(R"({"songDifficulty": [{"dicsCollect": 4}]})"),
      Sealed(R"({"achievementList": [{"isClaimed": []}]})"),
  };
  for (const std::string& text : damaged) {
    KeyValueStore::SetString("profiles", text);
    Reboot();
    EXPECT_EQ(Profile().Coin(), 777) << text;
    // Puts a good record back, so that the next text damages a sound store and is set aside on its
    // own.
    Profile().Save();
  }
  // The newest of them, up to the store's bound.
  EXPECT_THAT(KeptAside(store, "profiles"),
              testing::ElementsAreArray(std::end(damaged) - kAsideRecords, std::end(damaged)));
}

// A count that fits an int but not a career is cut to between 0 and kCareerCeiling, and the
// profile still counts as good. The cases take both sides of each bound. A number too large for an
// int is damage instead, as the test before shows.
TEST_F(SaveTest, CountsThatNoCareerCanHaveAreCutToTheRangeAndTheRestLoads) {
  constexpr int kLeast = std::numeric_limits<int>::min(), kMost = std::numeric_limits<int>::max();
  const std::pair<int, int> cases[] = {
      {kLeast, 0},
      {-1, 0},
      {0, 0},
      {kCareerCeiling, kCareerCeiling},
      {kCareerCeiling + 1, kCareerCeiling},
      {kMost, kCareerCeiling},
  };
  for (const auto& [stored, read] : cases) {
    KeyValueStore::SetString("profiles",
                             Sealed(fmt::format(R"({{"Tutorial": 61, "Coin": {0}, "CostumesUnlocked": {0},
        "songDifficulty": [{{"ID": "SD001", "dicsCollect": 2, "bestScore": {0}, "totalSpecialMoves": {0}}}]}})",
                                                stored)));
    Reboot();
    EXPECT_EQ(Profile().Coin(), read) << stored;
    EXPECT_EQ(Profile().CostumesUnlocked(), read) << stored;
    EXPECT_EQ(FirstSong().bestScore, read) << stored;
    EXPECT_EQ(FirstSong().TotalSpecialMoves, read) << stored;
    EXPECT_EQ(FirstSong().dicsCollect, 2) << stored;
    EXPECT_EQ(Profile().Tutorial(), TUTORIAL::DONE) << stored;
    // A record set aside here would mean that the cut was treated as damage and a fallback was
    // loaded.
    EXPECT_EQ(KeyValueStore::HasKey("profiles.damaged-1"), false) << stored;
    // Only a value that was really changed has to be named in the log; 0 and the ceiling itself
    // pass as they are.
    if (stored != read) {
      EXPECT_THAT(log, testing::Contains(testing::HasSubstr(fmt::format("Coin of {}", stored))));
    }
  }
}

TEST_F(SaveTest, WithNothingGoodLeftTheGameStartsFresh) {
  // All four records are unreadable or out of range, and there was no earlier save, so the spare
  // has no career to offer either. Coins then start at 200.
  KeyValueStore::SetString("profiles", "junk");
  KeyValueStore::SetString(ProfileStore::kLastGoodKey, "more junk");
  KeyValueStore::SetString("settings", R"({"mLanguage": 14})");
  KeyValueStore::SetString("ageGate", "{");
  Boot();
  Profile().Save();
  EXPECT_EQ(Profile().Coin(), 200);
  EXPECT_EQ(Profile().Language(), Language::NONE);
  const std::pair<const char*, const char*> kept[] = {{"profiles", "junk"},
                                                      {"profilesLastGood", "more junk"},
                                                      {"settings", R"({"mLanguage": 14})"},
                                                      {"ageGate", "{"}};
  // The save after the fresh start must not cost the player the old texts, so each is still found
  // under its own key.
  for (const auto& [key, value] : kept)
    EXPECT_THAT(KeptAside(store, key), testing::ElementsAre(value)) << key;
}

TEST_F(SaveTest, ADamagedStoreLosesNoProgress) {
  Boot();
  Profile().Coin() = 777;
  Profile().Save();
  // Without this wait the pending write could land after the junk and repair the store, or the
  // spare might not hold 777 yet.
  ASSERT_TRUE(KeyValueStore::WaitForSaves());
  // The whole file stops being a database, so neither of its records can help and the career has
  // to come from the spare.
  WriteFile(options.dataFolder + "/store.db", std::string(5000, 'x'));
  Reboot();
  EXPECT_EQ(Profile().Coin(), 777);
}

TEST_F(SaveTest, WithBothRecordsDamagedTheSparesCareerComesBackAndTheSpareIsNotLost) {
  Boot();
  Profile().Coin() = 777;
  Profile().Save();
  SpoilBothCareerRecords();
  Reboot();
  EXPECT_EQ(Profile().Coin(), 777);
  EXPECT_EQ(SavedCoins(store), 777);
  EXPECT_EQ(SavedCoins(spare), 777);
  // The spoiled texts are set aside in the spare as well as in the store, while both files hold
  // the good career again.
  for (const auto& file : {store, spare}) {
    EXPECT_THAT(KeptAside(file, "profiles"), testing::ElementsAre("x")) << file;
    EXPECT_THAT(KeptAside(file, "profilesLastGood"), testing::ElementsAre("x")) << file;
  }
}

TEST_F(SaveTest, ASpareOutOfReachWhileTheStoresCareerIsDamagedIsNeverSavedOverByTheNewOne) {
  Boot();
  Profile().Coin() = 777;
  Profile().Save();
  SpoilBothCareerRecords();
  {
    // Another program holds the spare while the career is looked for, so a new one starts.
    StoreLock lock(spare);
    Reboot();
    EXPECT_EQ(Profile().Coin(), 200);
  }
  Profile().Coin() = 250;
  Profile().Save();
  // The lock is gone by the time of this save, so the spare's career can be read. It goes back
  // into the store, and the 250 coins of the stopgap career replace neither copy.
  EXPECT_EQ(SavedCoins(spare), 777);
  EXPECT_EQ(SavedCoins(store), 777);
  Reboot();
  EXPECT_EQ(Profile().Coin(), 777);
}

TEST_F(SaveTest, AProfileOverTheStoresCapCountsAsDamaged) {
  Boot();
  Profile().Coin() = 777;
  Profile().Save();
  engine.reset();
  {
    // Another program, which the game's own writer does not bind.
    StoreLock other(store);
    // One byte over the cap is the smallest value that must be refused.
    other.Set("profiles", std::string(kStoreValueBytes + 1, 'A'));
  }
  Reboot();
  EXPECT_EQ(Profile().Coin(), 777);
  EXPECT_THAT(log, testing::Contains(testing::HasSubstr(
                       fmt::format("\"profiles\", {} bytes, is refused", kStoreValueBytes + 1))));
}

TEST_F(SaveTest, RandomDamageToTheStoreNeverCostsTheCareer) {
  namespace fs = std::filesystem;
  Boot();
  Profile().Coin() = 777;
  FirstSong().bestScore = 4242;
  Profile().Save();
  engine.reset();
  const fs::path data = options.dataFolder;
  const fs::path good = folder / "good";
  fs::copy(data, good);

  // The fixed seed makes a failing round repeatable.
  Random random(15);
  const auto flip = [&random](std::string& bytes, int times) {
    // The check for empty bytes keeps Index from being asked for a place in nothing. The mask
    // starts at 1, since XOR with 0 would change no byte.
    for (int i = 0; i < times && !bytes.empty(); ++i)
      bytes[random.Index(bytes.size())] ^= random.Range(1, 256);
  };
  for (int round = 0; round < 60; ++round) {
    // Each round starts from the intact copy, so damage does not add up and a failure belongs to
    // its own round.
    fs::remove_all(data);
    fs::copy(good, data);
    if (round % 2 == 0) {
      // Bytes of the values, most of them in each round.
      Damage(store, [&](StoreRows& rows) {
        for (auto& [key, value] : rows) {
          if (random.Index(4) != 0) flip(value, random.Range(1, 9));
        }
      });
    } else {
      // Bytes anywhere in the file, the keys and SQLite's own pages among them.
      std::string bytes = ReadFile(store);
      flip(bytes, random.Range(1, 33));
      WriteFile(store, bytes);
    }
    // Confirms that only the store was hurt, since the career is promised back on the strength of
    // an intact spare.
    ASSERT_EQ(ReadFile(data / "store-spare.db"), ReadFile(good / "store-spare.db"));

    Reboot();
    ASSERT_EQ(Profile().Coin(), 777) << "round " << round;
    ASSERT_EQ(FirstSong().bestScore, 4242) << "round " << round;
    // Saving and restarting once more shows that the recovered career was also written back in a
    // readable form.
    Profile().Save();
    Reboot();
    ASSERT_EQ(Profile().Coin(), 777) << "round " << round << ", after a save";
    engine.reset();
  }
}

TEST_F(SaveTest, WhatARunOnALockedStoreEarnsReachesTheDiskOnceTheLockIsGone) {
  Boot();
  Profile().Coin() = 300;
  Profile().Save();
  engine.reset();
  {
    // Another program holds the store through the whole start, and beyond the first save.
    StoreLock lock(store);
    Reboot();
    EXPECT_EQ(Profile().Coin(), 300);
    Profile().Coin() = 900;
    Profile().Save();
    // While the store cannot be written the spare does not run ahead of it: it still has 300, and
    // the 900 live in memory alone.
    EXPECT_EQ(SavedCoins(spare), 300);
  }
  // Nothing is set again here; this save carries the 900 coins that the run still holds.
  Profile().Save();
  Reboot();
  EXPECT_EQ(Profile().Coin(), 900);
  EXPECT_EQ(SavedCoins(spare), 900);
}

TEST_F(SaveTest, AStorePutBackToAnOlderCopyGivesWayToTheNewerCareerInTheSpare) {
  namespace fs = std::filesystem;
  Boot();
  Profile().Coin() = 300;
  Profile().Save();
  ASSERT_TRUE(KeyValueStore::WaitForSaves());
  fs::copy_file(store, folder / "yesterday.db");
  Profile().Coin() = 900;
  Profile().Save();
  engine.reset();
  // A backup restored, or a sync tool that brings back yesterday's file.
  fs::copy_file(folder / "yesterday.db", store, fs::copy_options::overwrite_existing);
  // Makes sure that the old file really is in place, or the test would pass without testing
  // anything.
  ASSERT_EQ(ProfileStore::Decode(ReadStoreFile(store).at("profiles")).Coin, 300);

  Reboot();
  // The store's copy has count 1 and the spare's has count 2, so the spare wins although both are
  // readable.
  EXPECT_EQ(Profile().Coin(), 900);
  Profile().Save();
  EXPECT_EQ(SavedCoins(store), 900);
  EXPECT_EQ(SavedCoins(spare), 900);
}

TEST_F(SaveTest, EverySaveCountsAboveEveryCopyThatTheRunHasRead) {
  Boot();
  const int first = Profile().Version();
  for (int save = 1; save <= 3; ++save) {
    Profile().Save();
    EXPECT_EQ(ProfileStore::Decode(KeyValueStore::GetString("profiles")).localSaveCount, save);
  }
  EXPECT_EQ(Profile().Version(), first) << "the cloud's counter is another";
  // A copy of today's saves, without a count, reads as 0.
  KeyValueStore::SetString("profiles", Sealed(R"({"Coin": 5})"));
  KeyValueStore::SetString(ProfileStore::kLastGoodKey, Sealed(R"({"Coin": 5})"));
  engine.reset();
  // The spare still holds a career with count 3, which would win over the two records without a
  // count.
  std::filesystem::remove(spare);
  Reboot();
  EXPECT_EQ(Profile().Coin(), 5);
  Profile().Save();
  EXPECT_EQ(ProfileStore::Decode(KeyValueStore::GetString("profiles")).localSaveCount, 1);
}

TEST_F(SaveTest, ARunThatCouldReadNoCopyNeverReplacesOneSavedWithoutACount) {
  // This career has no localSaveCount and so reads as 0. The run's own saves count from 1, so the
  // number alone would let them win; what matters is that the run never saw this copy.
  const std::string old = Sealed(R"({"Tutorial": 61, "Coin": 777})");
  for (const auto& file : {store, spare}) {
    WriteStoreFile(file, {{"profiles", old}, {"profilesLastGood", old}}, /*durable=*/false);
  }
  {
    const StoreLock lockStore(store), lockSpare(spare);
    Reboot();
    EXPECT_EQ(Profile().Coin(), 200);
    Profile().Coin() = 250;
    Profile().Save();
  }
  // The first save with both files in reach. It finds the 777 coins, leaves them in place and sets
  // the run's 250 aside.
  Profile().Save();
  Reboot();
  EXPECT_EQ(Profile().Coin(), 777);
  EXPECT_THAT(KeptAside(store, "profiles"),
              testing::Contains(testing::ResultOf(
                  [](const std::string& kept) { return ProfileStore::Decode(kept).Coin; }, 250)))
      << "the run's own career is kept aside";
}

TEST_F(SaveTest, ARunOnAnOlderStoreKeepsItsProgressAsideWhenTheNewerSpareComesWithinReach) {
  namespace fs = std::filesystem;
  Boot();
  Profile().Coin() = 300;
  Profile().Save();
  ASSERT_TRUE(KeyValueStore::WaitForSaves());
  fs::copy_file(store, folder / "older.db");
  // The copied file has count 1. These four saves bring the count to 5, and the one with 658 coins
  // makes it 6.
  for (int save = 0; save < 4; ++save) Profile().Save();
  Profile().Coin() = 658;
  Profile().Save();
  engine.reset();
  fs::copy_file(folder / "older.db", store, fs::copy_options::overwrite_existing);
  {
    const StoreLock lock(spare);
    Reboot();
    EXPECT_EQ(Profile().Coin(), 300);
    Profile().Coin() = 999;
    // Starting from count 1, ten saves reach 11 and pass the spare's 6. A plain comparison would
    // then favour the 999 coins, although this run never read the 658.
    for (int save = 0; save < 10; ++save) Profile().Save();
  }
  Profile().Save();
  EXPECT_EQ(Profile().Coin(), 999) << "the career that the run plays stays";
  Reboot();
  EXPECT_EQ(Profile().Coin(), 658) << "the copy that was newest before the run";
  EXPECT_THAT(KeptAside(store, "profiles"),
              testing::Contains(testing::ResultOf(
                  [](const std::string& kept) { return ProfileStore::Decode(kept).Coin; }, 999)))
      << "and the run's progress is kept aside";
}

}  // namespace
}  // namespace zarvo
