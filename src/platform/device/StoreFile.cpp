#include "platform/device/StoreFile.h"

#include <memory>

#include <sqlite3.h>

#include "platform/engine/Log.h"

namespace zarvo {
namespace {

namespace fs = std::filesystem;

// How long to wait for another program that has the store open.
constexpr int kBusyMilliseconds = 500;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// The file and its journal must be regular files of their own (or absent): SQLite would follow a
// link and write a save, or play a journal back, wherever it points.
void CheckPlace(const fs::path& file) {
  for (const fs::path& own : {file, fs::path(file.string() + "-journal")}) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(own, error);
    if (error || status.type() == fs::file_type::not_found) continue;
    if (status.type() != fs::file_type::regular) {
      throw StoreError(own.string(), "it is no regular file, so it is not opened", /*damaged=*/true);
    }
  }
  std::error_code error;
  const std::uintmax_t bytes = fs::file_size(file, error);
  if (!error && bytes > kStoreFileBytes) {
    throw StoreError(file.string(),
                     fmt::format("{} bytes is more than a store can hold ({})", bytes, kStoreFileBytes),
                     /*damaged=*/true);
  }
}

// Closing it rolls an open transaction back.
class Connection {
 public:
  Connection(const fs::path& file, int flags) : file_(file) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, flags | SQLITE_OPEN_NOFOLLOW, nullptr);
    database_.reset(opened);
    Check(result);
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
  }

  void Run(const char* sql) { Check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr)); }

  Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
  }

  // True while there is another row.
  bool Step(const Statement& statement) { return Check(sqlite3_step(statement.get())) == SQLITE_ROW; }

 private:
  int Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    // The statements are fixed, so a plain error means that the table is not ours.
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw StoreError(file_, sqlite3_errmsg(database_.get()), damaged);
  }

  std::string file_;
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database_{nullptr, sqlite3_close};
};

std::string Column(const Statement& row, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row.get(), column));
  return bytes ? std::string(bytes, sqlite3_column_bytes(row.get(), column)) : std::string();
}

std::size_t Bytes(const Statement& row, int column) {
  return static_cast<std::size_t>(sqlite3_column_bytes(row.get(), column));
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

  StoreRows rows;
  const Statement select = connection.Prepare("SELECT key, value FROM prefs");
  while (connection.Step(select)) {
    if (Bytes(select, 0) > kStoreValueBytes) {
      Log::Error("{}: a key of {} bytes is refused", file.string(), Bytes(select, 0));
      continue;
    }
    std::string& value = rows[Column(select, 0)];
    if (Bytes(select, 1) <= kStoreValueBytes) {
      value = Column(select, 1);
    } else {
      Log::Error("{}: the value of \"{}\", {} bytes, is refused", file.string(), Column(select, 0),
                 Bytes(select, 1));
    }
  }
  return rows;
}

void WriteStoreFile(const fs::path& file, const StoreRows& rows, bool durable) {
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
  connection.Run("COMMIT");
}

}  // namespace zarvo
