/*
 * Puts unexpected things in place of the game's SQLite store, its spare and their journals, and
 * checks that the saved rows survive and a file outside the data folder stays as it was. The first
 * two tests repeat one cycle: stop the engine, plant something, relaunch, read the name, save a
 * new one, then look at both files and at what was set aside. The name saved by one case is what
 * the next has to read, so the cases run as a chain. The later tests copy a half-done transaction,
 * or call the file functions and the VFS directly.
 */
#include <cstdint>
#include <functional>

#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/base/Files.h"
#include "platform/device/KeyValueStore.h"
#include "platform/device/StoreFile.h"
#include "platform/device/StoreVfs.h"
#include "support/EngineTest.h"
#include "support/StoreLock.h"

namespace zarvo {
namespace {

namespace fs = std::filesystem;

using testing::Contains;
using testing::HasSubstr;

std::string BigEndian(std::uint32_t number) {
  return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
          static_cast<char>(number)};
}

// A journal as SQLite writes one for a transaction over several files: a header sector with no pages
// after it, and at its end the name of the super-journal that lists them all.
std::string JournalNaming(const fs::path& super) {
  const std::string magic("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
  // After the magic come a page count of 0, a nonce of 0, a database size of 1 page, the sector
  // size and the page size. The 512 given as sector size is also the length that the header is
  // padded to, and the two have to agree.
  std::string header = magic + BigEndian(0) + BigEndian(0) + BigEndian(1) + BigEndian(512) + BigEndian(4096);
  header.resize(512, '\0');
  const std::string name = super.string();
  std::uint32_t checksum = 0;
  // The plain sum of the name's bytes, wrapping at 32 bits: "ab" gives 97 + 98 = 195. SQLite
  // ignores a super-journal name whose checksum does not match.
  for (const char byte : name) checksum += static_cast<std::uint32_t>(byte);
  // Pages count from 1, so the page with the byte at 1 GiB is 1073741824 / 4096 + 1 = 262145.
  // SQLite keeps no data in that page, so its number cannot be that of a journalled page.
  const std::uint32_t lockPage = (1u << 30) / 4096 + 1;
  return header + BigEndian(lockPage) + name + BigEndian(static_cast<std::uint32_t>(name.size())) +
         BigEndian(checksum) + magic;
}

// The saved name, or why the file cannot be read.
std::string NameIn(const fs::path& file) {
  try {
    const StoreRows rows = ReadStoreFile(file);
    return rows.contains("name") ? rows.at("name") : "no name";
  } catch (const StoreError& error) {
    // The failure comes back as text, so a comparison with the expected name shows the reason and
    // the remaining cases still run.
    return error.what();
  }
}

void MakeSocket(const fs::path& place) {
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  // Zeroed because copy() adds no terminator to the path; the strict check on the length below
  // keeps room for the null byte.
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(place.string().size(), sizeof(address.sun_path));
  place.string().copy(address.sun_path, sizeof(address.sun_path) - 1);
  EXPECT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0) << place;
  close(socket);
}

// What can be planted at a name in the data folder, given a file outside it that must stay as it is.
struct Plant {
  const char* what;
  std::function<void(const fs::path& place, const fs::path& outside)> make;
};

// Has to stand above kJournals, which copies these entries during its own initialisation: such
// objects in one file are initialised in the order of their definitions. An entry added here
// reaches kJournals only when it is listed there by index too.
const Plant kNotRegular[] = {
    {"a folder",
     [](const fs::path& place, const fs::path&) {
       fs::create_directory(place);
       WriteFile(place / "inside", "x");
     }},
    {"a pipe", [](const fs::path& place, const fs::path&) { ASSERT_EQ(mkfifo(place.c_str(), 0600), 0); }},
    {"a socket", [](const fs::path& place, const fs::path&) { MakeSocket(place); }},
};

// Left to itself, SQLite reads the super-journal that a journal names, and deletes it once no
// journal listed in it refers to it. A name alone could therefore cost a file outside, wait on a
// pipe or pull 1.9 GB into memory.
const Plant kJournals[] = {
    {"a journal naming a file outside as its super-journal",
     [](const fs::path& place, const fs::path& outside) { WriteFile(place, JournalNaming(outside)); }},
    {"a journal naming a pipe as its super-journal",
     [](const fs::path& place, const fs::path& outside) {
       const fs::path pipe = outside.parent_path() / "pipe";
       if (!fs::exists(pipe)) {
         ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
       }
       WriteFile(place, JournalNaming(pipe));
     }},
    {"a journal naming a sparse file of 1.9 GB as its super-journal",
     [](const fs::path& place, const fs::path& outside) {
       const fs::path large = outside.parent_path() / "large";
       WriteFile(large, "");
       fs::resize_file(large, 1'900'000'000);
       WriteFile(place, JournalNaming(large));
     }},
    {"a journal naming its own store as its super-journal",
     [](const fs::path& place, const fs::path&) {
       // "-journal" has 8 characters, so "store.db-journal" becomes "store.db".
       WriteFile(place, JournalNaming(place.string().substr(0, place.string().size() - 8)));
     }},
    kNotRegular[0],
    kNotRegular[1],
    kNotRegular[2],
    {"a link to a device",
     [](const fs::path& place, const fs::path&) { fs::create_symlink("/dev/zero", place); }},
    {"a link to a file outside",
     [](const fs::path& place, const fs::path& outside) { fs::create_symlink(outside, place); }},
    {"a sparse file of 1.9 GB",
     [](const fs::path& place, const fs::path&) {
       WriteFile(place, "");
       fs::resize_file(place, 1'900'000'000);
     }},
};

class StoreFileTest : public EngineTest {
 protected:
  StoreFileTest() {
    KeyValueStore::SetString("name", "first");
    EXPECT_TRUE(SaveStore());
    fs::create_directory(folder / "outside");
    WriteFile(outside, "kept");
  }

  // How many copies of `of` are set aside in the data folder, as "<of>.damaged-<n>".
  int AsideCount(const fs::path& of) const {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder / "data")) {
      // Adds 1 for a match and 0 otherwise. For store.db the prefix is "store.db.damaged-", which
      // "store.db-journal.damaged-1" does not start with, so a store and its journal are counted
      // apart.
      count += entry.path().filename().string().starts_with(of.filename().string() + ".damaged-");
    }
    return count;
  }

  // Clears what the cases before set aside, so that each case finds its own as the first.
  void RemoveAside() const {
    for (const auto& entry : fs::directory_iterator(folder / "data")) {
      if (entry.path().filename().string().find(".damaged-") != std::string::npos) {
        fs::remove_all(entry.path());
      }
    }
  }

  const fs::path store = folder / "data/store.db";
  const fs::path spare = folder / "data/store-spare.db";
  const fs::path outside = folder / "outside/career.db";
};

// The installed game waits for the disk, and the virtual clock does not.
constexpr bool kClocks[] = {false, true};

TEST_F(StoreFileTest, AJournalThatTheGameDidNotWriteIsSetAsideAloneAndTheStoreIsRead) {
  std::string saved = "first";
  for (const bool virtualClock : kClocks) {
    options.virtualClock = virtualClock;
    for (const fs::path& file : {store, spare}) {
      const fs::path journal = file.string() + "-journal";
      for (const auto& [what, make] : kJournals) {
        const std::string context = fmt::format("{} at {}{}", what, journal.filename().string(),
                                                virtualClock ? ", virtual clock" : "");
        engine.reset();
        WriteFile(outside, "kept");
        make(journal, outside);
        Relaunch();
        // Emptied after the relaunch, so the message looked for below has to come from the read or
        // the save.
        log.clear();
        EXPECT_EQ(KeyValueStore::GetString("name"), saved) << context;
        // The assignment inside the call makes this context both the name saved now and the one
        // the next case has to read.
        KeyValueStore::SetString("name", saved = context);
        EXPECT_TRUE(SaveStore()) << context;

        EXPECT_EQ(fs::exists(outside) ? ReadFile(outside) : "deleted", "kept") << context;
        EXPECT_FALSE(fs::exists(fs::symlink_status(StoreAsideName(file, 1))))
            << context << ": the store is kept";
        EXPECT_TRUE(fs::exists(fs::symlink_status(StoreAsideName(journal, 1)))) << context;
        EXPECT_THAT(log, Contains(HasSubstr("is set aside as " + journal.filename().string() + ".damaged-1")))
            << context;
        EXPECT_EQ(NameIn(store), context);
        EXPECT_EQ(NameIn(spare), context);
        RemoveAside();
      }
    }
  }
}

TEST_F(StoreFileTest, AStoreOrSpareThatIsNoRegularFileIsSetAsideAndANewOneIsWritten) {
  std::string saved = "first";
  for (const bool virtualClock : kClocks) {
    options.virtualClock = virtualClock;
    for (const fs::path& file : {store, spare}) {
      for (const auto& [what, make] : kNotRegular) {
        const std::string context =
            fmt::format("{} at {}{}", what, file.filename().string(), virtualClock ? ", virtual clock" : "");
        engine.reset();
        // Frees the name for the plant. With this file gone, the name expected after the relaunch
        // has to come from the other one of the two.
        fs::remove(file);
        make(file, outside);
        const fs::file_type planted = fs::symlink_status(file).type();
        Relaunch();
        EXPECT_EQ(KeyValueStore::GetString("name"), saved) << context;
        KeyValueStore::SetString("name", saved = context);
        EXPECT_TRUE(SaveStore()) << context;

        EXPECT_EQ(fs::symlink_status(StoreAsideName(file, 1)).type(), planted) << context;
        EXPECT_EQ(NameIn(store), context);
        EXPECT_EQ(NameIn(spare), context);
        RemoveAside();
      }
    }
  }
}

TEST_F(StoreFileTest, AHalfWrittenSaveOfTheGamesOwnIsRolledBack) {
  // A save cut off after SQLite began writing its pages: the store and the journal as they are then.
  const fs::path writing = folder / "writing.db";
  fs::copy_file(store, writing);
  {
    StoreLock writer(writing);
    // With a cache of one page, SQLite has to write changed pages to the file before the commit.
    // In a larger cache the 64 rows below, 256,000 bytes in all, could stay in memory and leave no
    // half-written file to copy.
    writer.Run("PRAGMA cache_size = 1");
    writer.Run("UPDATE prefs SET value = 'half' WHERE key = 'name'");
    for (int row = 0; row < 64; ++row) {
      writer.Set(fmt::format("row {}", row), std::string(4000, 'y'));
    }
    engine.reset();
    // Both copies are taken while the transaction is open, since the rollback below does away with
    // the journal. SQLite finds a journal by the database's name, so the copy is named after the
    // store.
    fs::copy_file(writing, store, fs::copy_options::overwrite_existing);
    fs::copy_file(writing.string() + "-journal", store.string() + "-journal");
    writer.Run("ROLLBACK");
    writer.Run("BEGIN");
  }
  ASSERT_GT(fs::file_size(store), fs::file_size(writing)) << "the pages written reached the store";

  Relaunch();
  EXPECT_EQ(KeyValueStore::GetString("name"), "first");
  EXPECT_FALSE(KeyValueStore::HasKey("row 0"));
  EXPECT_FALSE(fs::exists(store.string() + "-journal"));
  EXPECT_EQ(AsideCount(store) + AsideCount(store.string() + "-journal"), 0);
  EXPECT_EQ(ReadStoreFile(store), (StoreRows{{"name", "first"}}));
}

TEST_F(StoreFileTest, NoFileGrowsPastWhatItsReaderTakesAndTheSaveBeforeStays) {
  const StoreRows before = ReadStoreFile(store);
  StoreRows tooMany;
  // Each value is exactly at its own cap, so only the file as a whole is too large. Rows are added
  // until the values alone pass the file cap: with a cap of ten units and values of four, that is
  // three rows.
  for (int row = 0; tooMany.size() * kStoreValueBytes <= kStoreFileBytes; ++row) {
    tooMany.emplace(fmt::format("row {}", row), std::string(kStoreValueBytes, 'z'));
  }
  const struct {
    const char* what;
    StoreRows rows;
  } kTooLarge[] = {
      {"a file over the cap", tooMany},
      {"a value over the cap", {{"name", std::string(kStoreValueBytes + 1, 'v')}}},
      {"a key over the cap", {{std::string(kStoreValueBytes + 1, 'k'), "v"}}},
  };
  for (const bool durable : {true, false}) {
    for (const auto& [what, rows] : kTooLarge) {
      try {
        WriteStoreFile(store, rows, durable);
        ADD_FAILURE() << what << " is written";
      } catch (const StoreError& error) {
        EXPECT_FALSE(error.damaged) << what;
      }
      EXPECT_EQ(ReadStoreFile(store), before) << what;
      EXPECT_LE(fs::file_size(store), kStoreFileBytes) << what;
    }
  }
}

TEST_F(StoreFileTest, AnOversizedValueIsNeverLoaded) {
  constexpr int kValueBytes = 12 << 20;
  {
    StoreLock other(store);
    other.Set("huge", std::string(kValueBytes, 'x'));
  }
  const sqlite3_int64 used = sqlite3_memory_used();
  // The reset brings the high-water mark down to the memory in use now, so the mark less `used` is
  // the peak that the read added. The limit below is 12 MiB / 4 = 3 MiB, too little for even one
  // copy of the value.
  sqlite3_memory_highwater(/*resetFlag=*/1);
  const StoreRows rows = ReadStoreFile(store);
  EXPECT_EQ(rows.at("huge"), "");
  EXPECT_EQ(rows.at("name"), "first");
  // SQLite's page cache takes about 2 MB of its own.
  EXPECT_LT(sqlite3_memory_highwater(/*resetFlag=*/0) - used, kValueBytes / 4);
}

TEST(StoreVfsTest, ReachesNoFileButTheStoreAndItsJournal) {
  const TempFolder folder;
  const fs::path store = folder / "store.db";
  const fs::path outside = folder / "career.db";
  WriteStoreFile(store, {{"name", "first"}}, /*durable=*/false);
  WriteFile(outside, "kept");
  WriteFile(store.string() + "-journal", JournalNaming(outside));

  // Has to outlive the connection, as SQLite calls the VFS for as long as a database opened with
  // it is open.
  const StoreVfs vfs(store);
  sqlite3* database = nullptr;
  EXPECT_EQ(sqlite3_open_v2(store.c_str(), &database, SQLITE_OPEN_READWRITE, vfs.Name()), SQLITE_OK);
  // Opening alone does not look at the journal; SQLite does that when a statement first reads the
  // database.
  EXPECT_EQ(sqlite3_exec(database, "SELECT count(*) FROM prefs", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(database);
  EXPECT_EQ(ReadFile(outside), "kept");
  EXPECT_EQ(ReadStoreFile(store).at("name"), "first");
}

}  // namespace
}  // namespace zarvo
