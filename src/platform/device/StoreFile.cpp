#include "platform/device/StoreFile.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/device/StoreVfs.h"
#include "platform/engine/Log.h"

namespace zarvo {
namespace {

namespace fs = std::filesystem;

// How long to wait for another program that has the store open.
constexpr int kBusyMilliseconds = 500;

// The last bytes of a journal that names a super-journal: the name, its length and checksum as
// 32-bit numbers, and the journal's magic.
constexpr std::array<unsigned char, 8> kJournalMagic = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
constexpr std::size_t kSuperJournalTail = 16;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

fs::path JournalOf(const fs::path& file) { return file.string() + "-journal"; }

// How many damaged copies of a file are kept beside it; beyond them the oldest go, so that damage that
// comes again and again cannot fill the disk.
constexpr int kKeptAside = 3;

// The numbers of the damaged copies of `file` beside it, lowest first.
std::vector<int> AsideNumbers(const fs::path& file) {
  std::vector<int> numbers;
  const std::string prefix = StoreAsideName(file, 0).filename().string();
  const std::string stem = prefix.substr(0, prefix.size() - 1);  // "<file>.damaged-"
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(stem)) continue;
    // A number that no run of the game would reach is none of its own.
    constexpr int kLargest = 1'000'000;
    if (const std::optional<int> number = ParseNumber<int>(name.substr(stem.size()));
        number && *number > 0 && *number < kLargest)
      numbers.push_back(*number);
  }
  std::ranges::sort(numbers);
  return numbers;
}

// Renames the file itself, whatever it is, to the StoreAsideName after the newest, and lets the oldest
// copies beyond kKeptAside go, with their journals.
std::optional<fs::path> MoveAside(const fs::path& file) {
  const std::vector<int> numbers = AsideNumbers(file);
  const int number = numbers.empty() ? 1 : numbers.back() + 1;
  const fs::path aside = StoreAsideName(file, number);
  std::error_code error;
  fs::rename(file, aside, error);
  if (error) return std::nullopt;
  for (const int old : numbers) {
    if (old > number - kKeptAside) break;
    // A link goes as itself, and nothing inside a planted folder is followed.
    fs::remove_all(StoreAsideName(file, old), error);
    fs::remove_all(JournalOf(StoreAsideName(file, old)), error);
  }
  return aside;
}

// The closing bytes of a regular file, opened so that nothing planted can block or redirect it.
// Nothing when it cannot be read.
std::optional<std::array<unsigned char, kSuperJournalTail>> TailOf(const fs::path& file) {
  const Descriptor descriptor(open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!descriptor) return std::nullopt;
  std::array<unsigned char, kSuperJournalTail> tail{};
  struct stat status {};
  const bool read =
      fstat(descriptor.Get(), &status) == 0 && S_ISREG(status.st_mode) &&
      status.st_size >= static_cast<off_t>(tail.size()) &&
      pread(descriptor.Get(), tail.data(), tail.size(), status.st_size - static_cast<off_t>(tail.size())) ==
          static_cast<ssize_t>(tail.size());
  return read ? std::optional(tail) : std::nullopt;
}

std::uint32_t BigEndian(const unsigned char* bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
         bytes[3];
}

// Why the journal is none that the game wrote, or nothing when SQLite may play it back. The game's
// transactions are over one file, so its journals never name a super-journal.
std::optional<std::string> JournalFault(const fs::path& journal) {
  std::error_code error;
  const fs::file_status status = fs::symlink_status(journal, error);
  if (error || status.type() == fs::file_type::not_found) return std::nullopt;
  if (status.type() != fs::file_type::regular) return "it is no regular file";
  const std::uintmax_t bytes = fs::file_size(journal, error);
  if (error) return std::nullopt;
  if (bytes > kStoreJournalBytes) {
    return fmt::format("{} bytes is more than a journal of a store can hold ({})", bytes, kStoreJournalBytes);
  }
  const auto tail = TailOf(journal);
  if (!tail || !std::equal(kJournalMagic.begin(), kJournalMagic.end(), tail->begin() + 8)) {
    return std::nullopt;
  }
  const std::uint32_t nameBytes = BigEndian(tail->data());
  if (nameBytes > 0 && nameBytes <= bytes - kSuperJournalTail) return "it names a super-journal";
  return std::nullopt;
}

// A journal that the game did not write is moved out of SQLite's sight, and the store is read as its
// last commit left it.
void SetAsideForeignJournal(const fs::path& file) {
  const fs::path journal = JournalOf(file);
  const std::optional<std::string> fault = JournalFault(journal);
  if (!fault) return;
  const std::optional<fs::path> aside = MoveAside(journal);
  if (!aside) {
    throw StoreError(journal.string(), fmt::format("{}, and it cannot be set aside", *fault));
  }
  Log::Warning("{}: {}, so it is set aside as {}", journal.string(), *fault, aside->filename().string());
}

// The file must be a regular file of its own (or absent): SQLite would follow a link and write a
// save, or block for ever on opening a pipe.
void CheckPlace(const fs::path& file) {
  std::error_code error;
  const fs::file_status status = fs::symlink_status(file, error);
  if (!error && status.type() != fs::file_type::not_found && status.type() != fs::file_type::regular) {
    throw StoreError(file.string(), "it is no regular file, so it is not opened", /*damaged=*/true);
  }
  const std::uintmax_t bytes = fs::file_size(file, error);
  if (!error && bytes > kStoreFileBytes) {
    throw StoreError(file.string(),
                     fmt::format("{} bytes is more than a store can hold ({})", bytes, kStoreFileBytes),
                     /*damaged=*/true);
  }
  SetAsideForeignJournal(file);
}

// Closing it rolls an open transaction back.
class Connection {
 public:
  Connection(const fs::path& file, int flags) : file_(file), vfs_(file) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, flags | SQLITE_OPEN_NOFOLLOW, vfs_.Name());
    database_.reset(opened);
    Check(result);
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
    // Sorting and statement journals stay in memory: the VFS opens no file but the store's.
    Run("PRAGMA temp_store = MEMORY");
  }

  void Run(const char* sql) { Check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr)); }

  Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
  }

  // True while there is another row.
  bool Step(const Statement& statement) { return Check(sqlite3_step(statement.get())) == SQLITE_ROW; }

  // The first column of the only row.
  std::int64_t Number(const char* sql) {
    const Statement statement = Prepare(sql);
    return Step(statement) ? sqlite3_column_int64(statement.get(), 0) : 0;
  }

  // The text or blob in a cell, read only when it holds at most kStoreValueBytes; nothing otherwise.
  // Its size is known before any of its bytes are read.
  std::optional<std::string> Cell(const char* column, std::int64_t row, std::size_t& bytes) {
    sqlite3_blob* opened = nullptr;
    const int result = sqlite3_blob_open(database_.get(), "main", "prefs", column, row, /*flags=*/0, &opened);
    const std::unique_ptr<sqlite3_blob, decltype(&sqlite3_blob_close)> blob(opened, sqlite3_blob_close);
    Check(result);
    bytes = static_cast<std::size_t>(sqlite3_blob_bytes(opened));
    if (bytes > kStoreValueBytes) return std::nullopt;
    std::string cell(bytes, '\0');
    Check(sqlite3_blob_read(opened, cell.data(), static_cast<int>(bytes), 0));
    return cell;
  }

  [[noreturn]] void Refuse(const std::string& what) const { throw StoreError(file_, what); }

 private:
  int Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    // The statements are fixed, so a plain error means that the table is not ours.
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw StoreError(file_, sqlite3_errmsg(database_.get()), damaged);
  }

  std::string file_;
  StoreVfs vfs_;  // outlives the connection
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database_{nullptr, sqlite3_close};
};

std::string Column(const Statement& row, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row.get(), column));
  return bytes ? std::string(bytes, sqlite3_column_bytes(row.get(), column)) : std::string();
}

}  // namespace

StoreRows ReadStoreFile(const fs::path& file) {
  CheckPlace(file);
  // Open for writing where that is allowed, so that an interrupted save is rolled back.
  Connection connection(file, SQLITE_OPEN_READWRITE);
  const Statement check = connection.Prepare("PRAGMA integrity_check(1)");
  if (connection.Step(check) && Column(check, 0) != "ok") {
    throw StoreError(file.string(), "the database is damaged", /*damaged=*/true);
  }

  // typeof() leaves a cell's bytes unread. Text or bytes are read through Cell, once their size
  // passes; a number or NULL, small by nature, comes with the row.
  const Statement select = connection.Prepare(
      "SELECT rowid,"
      " typeof(key) IN ('text', 'blob'), iif(typeof(key) IN ('text', 'blob'), NULL, key),"
      " typeof(value) IN ('text', 'blob'), iif(typeof(value) IN ('text', 'blob'), NULL, value)"
      " FROM prefs");
  StoreRows rows;
  while (connection.Step(select)) {
    const std::int64_t row = sqlite3_column_int64(select.get(), 0);
    std::size_t bytes = 0;
    const auto cell = [&](const char* column, int at) {
      return sqlite3_column_int(select.get(), at) ? connection.Cell(column, row, bytes)
                                                  : Column(select, at + 1);
    };
    const std::optional<std::string> key = cell("key", 1);
    if (!key) {
      Log::Error("{}: a key of {} bytes is refused", file.string(), bytes);
      continue;
    }
    const std::optional<std::string> value = cell("value", 3);
    if (!value) Log::Error("{}: the value of \"{}\", {} bytes, is refused", file.string(), *key, bytes);
    rows[*key] = value.value_or("");
  }
  return rows;
}

void WriteStoreFile(const fs::path& file, const StoreRows& rows, bool durable) {
  for (const auto& [key, value] : rows) {
    if (key.size() > kStoreValueBytes || value.size() > kStoreValueBytes) {
      throw StoreError(file.string(),
                       fmt::format("the row \"{}\" holds more than a store's reader takes ({} bytes)",
                                   key.substr(0, 64), kStoreValueBytes));
    }
  }
  std::error_code seenOnOpening;
  fs::create_directories(file.parent_path(), seenOnOpening);
  CheckPlace(file);

  Connection connection(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  connection.Run("PRAGMA journal_mode = DELETE");
  connection.Run(durable ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
  connection.Run("BEGIN IMMEDIATE");
  connection.Run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT)");
  connection.Run("DELETE FROM prefs");
  const Statement insert = connection.Prepare("INSERT INTO prefs VALUES (?, ?)");
  for (const auto& [key, value] : rows) {
    sqlite3_bind_text(insert.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(insert.get(), 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    connection.Step(insert);
    sqlite3_reset(insert.get());
  }
  // The size that the file has once committed; closing the connection rolls the transaction back.
  const std::int64_t bytes = connection.Number("PRAGMA page_count") * connection.Number("PRAGMA page_size");
  if (bytes > static_cast<std::int64_t>(kStoreFileBytes)) {
    connection.Refuse(
        fmt::format("{} bytes would be more than a store can hold ({})", bytes, kStoreFileBytes));
  }
  connection.Run("COMMIT");
}

fs::path StoreAsideName(const fs::path& file, int number) {
  return fmt::format("{}.damaged-{}", file.string(), number);
}

bool SetAsideStoreFile(const fs::path& file) {
  const std::optional<fs::path> aside = MoveAside(file);
  if (!aside) return false;
  // Its journal, if it has one, must not be played back into the next store.
  std::error_code error;
  if (StoreFileExists(JournalOf(file))) fs::rename(JournalOf(file), JournalOf(*aside), error);
  return true;
}

bool WasSetAside(const fs::path& file) { return !AsideNumbers(file).empty(); }

bool StoreFileExists(const fs::path& file) {
  std::error_code error;
  return fs::symlink_status(file, error).type() != fs::file_type::not_found;
}

}  // namespace zarvo
