#include <csignal>

#include <sys/resource.h>

#include "platform/base/Files.h"
#include "platform/device/KeyValueStore.h"
#include "platform/device/StoreFile.h"
#include "support/EngineTest.h"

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

TEST_F(KeyValueStoreTest, AStoreThatWasOutOfReachIsNeverOverwritten) {
  Relaunch();
  std::filesystem::rename(file, folder / "away.db");
  std::filesystem::create_directory(file);
  KeyValueStore::SetString("name", "made without knowing the old one");
  std::filesystem::remove(file);
  std::filesystem::rename(folder / "away.db", file);

  EXPECT_FALSE(KeyValueStore::Save());
  Relaunch();
  EXPECT_EQ(KeyValueStore::GetString("name"), "first");
}

}  // namespace
}  // namespace zarvo
