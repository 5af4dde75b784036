#include <csignal>
#include <functional>

#include <sys/resource.h>

#include "platform/base/Files.h"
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
    EXPECT_TRUE(KeyValueStore::Save());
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

  Relaunch();
  WriteFile(file, "lost");
  WriteFile(folder / "data/store-spare.db", "lost too");
  EXPECT_FALSE(KeyValueStore::HasKey("name"));
  KeyValueStore::SetString("name", "fresh");
  EXPECT_TRUE(KeyValueStore::Save());
}

TEST_F(KeyValueStoreTest, TheSpareAlsoServesWhenARunEndedBetweenSettingAsideAndReplacing) {
  Relaunch();
  std::filesystem::rename(file, file.string() + ".damaged-1");
  EXPECT_EQ(KeyValueStore::GetString("name"), "first");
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
  const bool saved = KeyValueStore::Save();
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, usualHandler);

  EXPECT_FALSE(saved);
  EXPECT_THAT(log, Contains(HasSubstr("not saved")));
  EXPECT_EQ(ReadStoreFile(file).at("name"), "first");
  EXPECT_EQ(KeyValueStore::GetString("name"), "second");
  EXPECT_TRUE(KeyValueStore::Save());
  EXPECT_EQ(ReadStoreFile(file).at("name"), "second");
}

TEST_F(KeyValueStoreTest, AStoreLockedAtLaunchGetsTheRunsChangesAtTheFirstSaveThatCanRead) {
  KeyValueStore::SetString("other", "before");
  ASSERT_TRUE(KeyValueStore::Save());
  engine.reset();
  {
    StoreLock lock(file);
    lock.Run("UPDATE prefs SET value = 'changed meanwhile' WHERE key = 'other'");
    Relaunch();
    EXPECT_EQ(KeyValueStore::GetString("name"), "first") << "the run goes on from the spare";
    KeyValueStore::SetString("name", "second");
    KeyValueStore::SetString("new", "made");
    EXPECT_FALSE(KeyValueStore::Save());
    EXPECT_THAT(log, Contains(HasSubstr("not saved")));
  }
  EXPECT_TRUE(KeyValueStore::Save());
  const StoreRows expected = {{"filler", std::string(20000, 'x')},
                              {"name", "second"},
                              {"new", "made"},
                              {"other", "changed meanwhile"}};
  EXPECT_EQ(ReadStoreFile(file), expected);
  EXPECT_EQ(ReadStoreFile(spare), expected);
}

TEST_F(KeyValueStoreTest, ARunThatBeganWithNothingToReadNeverReplacesWhatTheFilesHold) {
  const struct {
    const char* what;
    std::filesystem::path locked;
    std::function<void()> damage;
  } launches[] = {
      {"store locked, no spare", file, [this] { std::filesystem::remove(spare); }},
      {"store damaged, spare locked", spare, [this] { WriteFile(file, "no database at all"); }},
  };
  for (const auto& [what, locked, damage] : launches) {
    engine.reset();
    {
      StoreLock lock(locked);
      damage();
      Relaunch();
      EXPECT_FALSE(KeyValueStore::HasKey("name")) << what;
      KeyValueStore::SetString("name", "made without knowing the old one");
      KeyValueStore::SetString(what, "made in this run");
      EXPECT_FALSE(KeyValueStore::Save()) << what;
    }
    EXPECT_TRUE(KeyValueStore::Save()) << what;
    KeyValueStore::SetString("name", "still without knowing it");
    EXPECT_TRUE(KeyValueStore::Save()) << what;
    Relaunch();
    EXPECT_EQ(KeyValueStore::GetString("name"), "first") << what;
    EXPECT_EQ(KeyValueStore::GetString(what), "made in this run");
    EXPECT_EQ(ReadStoreFile(spare).at("name"), "first") << what;
  }
}

TEST_F(KeyValueStoreTest, TheSpareFollowsOnlyAStoreThatHoldsAGuardedRecordWhole) {
  KeyValueStore::Guard("name", [](std::string_view value) { return value != "damaged"; });
  const struct {
    std::function<void()> change;
    const char* spareName;
  } steps[] = {
      {[] { KeyValueStore::SetString("name", "damaged"); }, "first"},
      {[] { KeyValueStore::MoveKey("name", "name.aside"); }, "first"},
      {[] { KeyValueStore::SetString("name", "third"); }, "third"},
      {[] { KeyValueStore::DeleteKey("name"); }, nullptr},
  };
  for (const auto& [change, spareName] : steps) {
    change();
    KeyValueStore::SetString("filler", spareName ? spareName : "none");
    EXPECT_TRUE(KeyValueStore::Save());
    const StoreRows rows = ReadStoreFile(spare);
    EXPECT_EQ(rows.contains("name") ? rows.at("name") : "none", spareName ? spareName : "none");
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
    EXPECT_TRUE(KeyValueStore::Save()) << planted;
    EXPECT_EQ(ReadFile(outside), untouched) << planted;
    EXPECT_FALSE(fs::is_symlink(link)) << planted;
    EXPECT_EQ(ReadStoreFile(file).at("filler"), planted);
    EXPECT_EQ(ReadStoreFile(spare).at("filler"), planted);
  }
}

TEST_F(KeyValueStoreTest, AValueOrAFileOverItsCapIsRefusedAndPlayGoesOnWithTheRest) {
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
  EXPECT_LT(std::filesystem::file_size(file), kStoreFileBytes);
}

TEST_F(KeyValueStoreTest, TheInstalledGameWritesStoreAndSpareDurablyAndTheVirtualClockNeither) {
  for (const bool virtualClock : {false, true}) {
    options.virtualClock = virtualClock;
    Relaunch();
    const SlowDisk disk;
    KeyValueStore::SetString("name", virtualClock ? "fast" : "durable");
    ASSERT_TRUE(KeyValueStore::Save());
    for (const char* written : {"store.db", "store.db-journal", "store-spare.db", "store-spare.db-journal"}) {
      EXPECT_EQ(disk.SyncsOf(written) > 0, !virtualClock)
          << written << (virtualClock ? " on the virtual clock" : "");
    }
  }
}

}  // namespace
}  // namespace zarvo
