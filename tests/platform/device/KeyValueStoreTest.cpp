#include <csignal>
#include <functional>

#include <sys/resource.h>

#include "platform/base/Files.h"
#include "platform/device/AsideRecords.h"
#include "platform/device/KeyValueStore.h"
#include "platform/device/StoreFile.h"
#include "support/EngineTest.h"
#include "support/SlowDisk.h"
#include "support/StoreLock.h"

namespace zarvo {
namespace {

using testing::Contains;
using testing::HasSubstr;

class KeyValueStoreTest : public EngineTest {
 protected:
  KeyValueStoreTest() {
    KeyValueStore::SetString("name", "first");
    KeyValueStore::SetString("filler", std::string(20000, 'x'));
    EXPECT_TRUE(SaveStore());
  }

  const std::filesystem::path file = folder / "data/store.db";
  const std::filesystem::path spare = folder / "data/store-spare.db";
};

TEST_F(KeyValueStoreTest, ValuesOfAnyKindOutlastTheRun) {
  const std::string odd("'); DROP TABLE prefs; --\0\xff", 26);
  KeyValueStore::SetString(odd, odd);
  KeyValueStore::SetString("empty", "");
  KeyValueStore::SetInt("number", -7);
  KeyValueStore::DeleteKey("name");
  Relaunch();
  EXPECT_EQ(KeyValueStore::GetString(odd), odd);
  EXPECT_TRUE(KeyValueStore::HasKey("empty"));
  EXPECT_EQ(KeyValueStore::GetInt("number"), -7);
  EXPECT_EQ(KeyValueStore::GetString("name", "gone"), "gone");
}

TEST_F(KeyValueStoreTest, ADamagedStoreIsSetAsideAndTheSpareTakesItsPlace) {
  const std::string good = ReadFile(file);
  const std::string kDamaged[] = {"no database at all", "", good.substr(0, good.size() / 2),
                                  std::string(good).replace(4096, 4096, 4096, '?')};
  int number = 0;
  for (const std::string& bytes : kDamaged) {
    Relaunch();
    log.clear();
    WriteFile(file, bytes);
    EXPECT_EQ(KeyValueStore::GetString("name"), "first");
    EXPECT_THAT(log, Contains(HasSubstr("store.db")));
    EXPECT_EQ(ReadFile(fmt::format("{}.damaged-{}", file.string(), ++number)), bytes);
  }
  // Damage that comes again and again cannot fill the disk: the three newest copies stay.
  for (int kept = 1; kept <= number; ++kept)
    EXPECT_EQ(std::filesystem::exists(fmt::format("{}.damaged-{}", file.string(), kept)), kept > number - 3)
        << kept;

  Relaunch();
  WriteFile(file, "lost");
  WriteFile(folder / "data/store-spare.db", "lost too");
  EXPECT_FALSE(KeyValueStore::HasKey("name"));
  KeyValueStore::SetString("name", "fresh");
  EXPECT_TRUE(SaveStore());
}

TEST_F(KeyValueStoreTest, TheSpareAlsoServesWhenARunEndedBetweenSettingAsideAndReplacing) {
  Relaunch();
  std::filesystem::rename(file, file.string() + ".damaged-1");
  EXPECT_EQ(KeyValueStore::GetString("name"), "first");
  ASSERT_TRUE(KeyValueStore::WaitForSaves());
  EXPECT_EQ(ReadStoreFile(file).at("name"), "first");
}

TEST_F(KeyValueStoreTest, AFullDiskKeepsTheOldSaveWholeAndTheNextSaveTriesAgain) {
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit full{50000, usual.rlim_max};
  const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  KeyValueStore::SetString("name", "second");
  KeyValueStore::SetString("large", std::string(100000, 'x'));
  const bool saved = SaveStore();
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, usualHandler);

  EXPECT_FALSE(saved);
  EXPECT_THAT(log, Contains(HasSubstr("not saved")));
  EXPECT_EQ(ReadStoreFile(file).at("name"), "first");
  EXPECT_EQ(KeyValueStore::GetString("name"), "second");
  EXPECT_TRUE(SaveStore()) << "with nothing changed since";
  EXPECT_EQ(ReadStoreFile(file).at("name"), "second");
}

TEST_F(KeyValueStoreTest, AStoreLockedAtLaunchGetsTheRunsChangesAtTheFirstSaveThatCanRead) {
  KeyValueStore::SetString("other", "before");
  ASSERT_TRUE(SaveStore());
  engine.reset();
  {
    StoreLock lock(file);
    lock.Run("UPDATE prefs SET value = 'changed meanwhile' WHERE key = 'other'");
    Relaunch();
    EXPECT_EQ(KeyValueStore::GetString("name"), "first") << "the run goes on from the spare";
    KeyValueStore::SetString("name", "second");
    KeyValueStore::SetString("new", "made");
    EXPECT_FALSE(SaveStore());
    EXPECT_THAT(log, Contains(HasSubstr("not saved")));
  }
  EXPECT_TRUE(SaveStore());
  const StoreRows expected = {{"filler", std::string(20000, 'x')},
                              {"name", "second"},
                              {"new", "made"},
                              {"other", "changed meanwhile"}};
  EXPECT_EQ(ReadStoreFile(file), expected);
  EXPECT_EQ(ReadStoreFile(spare), expected);
}

// A guard that refuses to replace "kept" and keeps "damaged" aside, as the career's does by its count.
// A value that stays in one file reaches the other too.
KeyValueStore::Replacing TestRule(std::optional<std::string_view> present, bool) {
  if (present == "kept") return KeyValueStore::Replacing::Refused;
  if (present == "damaged") return KeyValueStore::Replacing::AfterKeepingAside;
  return KeyValueStore::Replacing::Allowed;
}

TEST_F(KeyValueStoreTest, ASaveAsksTheGuardOfEveryValueThatItDidNotWriteItself) {
  const struct {
    const char* what;
    std::filesystem::path planted;
    const char* value;
    const char* storeHas;
    const char* spareHas;
    const char* aside;
  } cases[] = {
      {"a value the rule keeps, in the store", file, "kept", "kept", "kept", "mine"},
      {"a value the rule keeps, in the spare", spare, "kept", "kept", "kept", "mine"},
      {"a damaged value, in the store", file, "damaged", "mine", "mine", "damaged"},
      {"a damaged value, in the spare", spare, "damaged", "mine", "mine", "damaged"},
      {"any other value", spare, "old", "mine", "mine", nullptr},
  };
  for (const auto& [what, planted, value, storeHas, spareHas, aside] : cases) {
    engine.reset();
    for (const auto& written : {file, spare}) WriteStoreFile(written, {{"name", "first"}}, /*durable=*/false);
    WriteStoreFile(planted, {{"name", value}}, /*durable=*/false);
    Relaunch();
    KeyValueStore::Guard("name", TestRule);
    KeyValueStore::SetString("name", "mine");
    ASSERT_TRUE(SaveStore()) << what;
    for (const auto& written : {file, spare}) {
      const StoreRows rows = ReadStoreFile(written);
      EXPECT_EQ(rows.at("name"), written == file ? storeHas : spareHas) << what;
      EXPECT_EQ(rows.contains("name.damaged-1") ? rows.at("name.damaged-1") : "none", aside ? aside : "none")
          << what << " in " << written;
    }
    EXPECT_EQ(KeyValueStore::GetString("name"), "mine") << what << ": the run plays on with its own";

    // What this run wrote is its own to replace; its own value kept aside gives way to its newer one.
    KeyValueStore::SetString("name", "mine again");
    ASSERT_TRUE(SaveStore()) << what;
    const StoreRows rows = ReadStoreFile(spare);
    const bool kept = std::string(spareHas) == "kept";
    EXPECT_EQ(rows.at("name"), kept ? "kept" : "mine again") << what;
    if (kept) {
      EXPECT_EQ(rows.at("name.damaged-1"), "mine again") << what;
      EXPECT_EQ(std::ranges::count_if(rows, [](const auto& row) { return row.first.starts_with("name."); }),
                1)
          << what;
    }
  }
}

TEST_F(KeyValueStoreTest, WhatTheSpareAloneKeepsAsideStaysWhenTheStoreIsAnOlderCopy) {
  engine.reset();
  StoreRows rows = ReadStoreFile(spare);
  rows["name.damaged-1"] = "kept by the spare";
  WriteStoreFile(spare, rows, /*durable=*/false);
  Relaunch();
  KeyValueStore::SetString("name", "second");
  ASSERT_TRUE(SaveStore());
  for (const auto& written : {file, spare})
    EXPECT_EQ(ReadStoreFile(written).at("name.damaged-1"), "kept by the spare");
}

TEST_F(KeyValueStoreTest, RecordsKeptAsideAreBoundInNumberAndTheOldestGoFirst) {
  KeyValueStore::Guard("name", TestRule);
  for (int round = 1; round <= 12; ++round) {
    KeyValueStore::SetString("name", fmt::format("damaged {}", round));
    KeyValueStore::SetAside("name");
  }
  ASSERT_TRUE(SaveStore());
  for (const auto& written : {file, spare}) {
    StoreRows asides;
    for (const auto& [key, value] : ReadStoreFile(written)) {
      if (key.starts_with("name.")) asides.emplace(key, value);
    }
    ASSERT_EQ(asides.size(), kAsideRecords) << written;
    EXPECT_FALSE(asides.contains("name.damaged-4")) << "the four oldest are gone";
    EXPECT_EQ(asides.at("name.damaged-5"), "damaged 5");
    EXPECT_EQ(asides.at("name.damaged-12"), "damaged 12");
  }
}

TEST_F(KeyValueStoreTest, ALinkInPlaceOfAStoreFileIsNeitherReadNorWrittenThrough) {
  namespace fs = std::filesystem;
  const fs::path outside = folder / "outside.db";
  WriteStoreFile(outside, {{"name", "outside"}}, /*durable=*/false);
  const std::string untouched = ReadFile(outside);
  for (const char* planted : {"store.db", "store-spare.db", "store.db-journal"}) {
    engine.reset();
    const fs::path link = folder / "data" / planted;
    fs::remove(link);
    fs::create_symlink(outside, link);
    Relaunch();
    EXPECT_EQ(KeyValueStore::GetString("name"), "first") << planted;
    KeyValueStore::SetString("filler", planted);
    EXPECT_TRUE(SaveStore()) << planted;
    EXPECT_EQ(ReadFile(outside), untouched) << planted;
    EXPECT_FALSE(fs::is_symlink(link)) << planted;
    EXPECT_EQ(ReadStoreFile(file).at("filler"), planted);
    EXPECT_EQ(ReadStoreFile(spare).at("filler"), planted);
  }
}

TEST_F(KeyValueStoreTest, AValueOrAFileOverItsCapIsRefusedAndPlayGoesOnWithTheRest) {
  KeyValueStore::SetString("huge", std::string(kStoreValueBytes + 1, 'x'));
  EXPECT_FALSE(KeyValueStore::HasKey("huge"));
  EXPECT_THAT(log, Contains(HasSubstr("more than the store reads back")));

  engine.reset();
  {
    // Another program, which the game's own writer does not bind.
    StoreLock other(file);
    other.Set("huge", std::string(kStoreValueBytes + 1, 'x'));
  }
  Relaunch();
  EXPECT_EQ(KeyValueStore::GetString("name"), "first");
  EXPECT_EQ(KeyValueStore::GetString("huge", "absent"), "");
  EXPECT_THAT(log, Contains(HasSubstr(fmt::format("\"huge\", {} bytes, is refused", kStoreValueBytes + 1))));

  engine.reset();
  std::filesystem::resize_file(file, kStoreFileBytes + 1);
  Relaunch();
  log.clear();
  EXPECT_EQ(KeyValueStore::GetString("name"), "first");
  EXPECT_THAT(log, Contains(HasSubstr("more than a store can hold")));
  EXPECT_EQ(std::filesystem::file_size(file.string() + ".damaged-1"), kStoreFileBytes + 1);
  ASSERT_TRUE(KeyValueStore::WaitForSaves());
  EXPECT_LT(std::filesystem::file_size(file), kStoreFileBytes);
}

TEST_F(KeyValueStoreTest, TheInstalledGameWritesStoreAndSpareDurablyAndTheVirtualClockNeither) {
  for (const bool virtualClock : {false, true}) {
    options.virtualClock = virtualClock;
    Relaunch();
    const SlowDisk disk;
    KeyValueStore::SetString("name", virtualClock ? "fast" : "durable");
    ASSERT_TRUE(SaveStore());
    for (const char* written : {"store.db", "store.db-journal", "store-spare.db", "store-spare.db-journal"}) {
      EXPECT_EQ(disk.SyncsOf(written) > 0, !virtualClock)
          << written << (virtualClock ? " on the virtual clock" : "");
    }
  }
}

TEST_F(KeyValueStoreTest, SavesWaitForTheDiskOnTheStoresOwnThreadInOrderAndTheNewestOfThoseWaitingWins) {
  options.virtualClock = false;
  Relaunch();
  SlowDisk disk;
  KeyValueStore::SetString("name", "one save");
  ASSERT_TRUE(SaveStore());
  const int syncsOfOneSave = disk.SyncsOf("store.db-journal");
  ASSERT_GT(syncsOfOneSave, 0);

  disk.Hold();
  KeyValueStore::SetString("name", "held by the disk");
  KeyValueStore::Save();
  ASSERT_TRUE(disk.WaitUntilASyncIsHeld());
  // The game goes on while the store's thread waits.
  for (const char* value : {"waiting", "newest"}) {
    KeyValueStore::SetString("name", value);
    KeyValueStore::Save();
    EXPECT_EQ(KeyValueStore::GetString("name"), value);
  }
  disk.LetGo();
  ASSERT_TRUE(KeyValueStore::WaitForSaves());

  EXPECT_EQ(disk.SyncsOf("store.db-journal"), 3 * syncsOfOneSave) << "one save gave way to a newer one";
  EXPECT_EQ(disk.SyncsOnItsMakersThread(), 0) << "the frame's thread never waits for the disk";
  EXPECT_EQ(ReadStoreFile(file).at("name"), "newest");
  EXPECT_EQ(ReadStoreFile(spare).at("name"), "newest");

  // Quitting waits for the last save.
  KeyValueStore::SetString("name", "at the end");
  KeyValueStore::Save();
  engine.reset();
  EXPECT_EQ(ReadStoreFile(file).at("name"), "at the end");
  EXPECT_EQ(ReadStoreFile(spare).at("name"), "at the end");
}

}  // namespace
}  // namespace zarvo
