/*
 * Opens its own SQLite connection and keeps one exclusive transaction open from construction to
 * destruction, with every write inside it.
 */
#include "support/StoreLock.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace zarvo {

StoreLock::StoreLock(const std::filesystem::path& file) {
  EXPECT_EQ(sqlite3_open_v2(file.c_str(), &database_, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  Run("BEGIN EXCLUSIVE");
}

StoreLock::~StoreLock() {
  // Closing with the transaction still open would roll its changes back.
  Run("COMMIT");
  sqlite3_close(database_);
}

void StoreLock::Run(const std::string& sql) {
  EXPECT_EQ(sqlite3_exec(database_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
      << sql << ": " << sqlite3_errmsg(database_);
}

void StoreLock::Set(const std::string& key, const std::string& value) {
  sqlite3_stmt* statement = nullptr;
  // A failed ASSERT returns at once, so nothing is bound to a statement that was not prepared.
  ASSERT_EQ(
      sqlite3_prepare_v2(database_, "INSERT OR REPLACE INTO prefs VALUES (?, ?)", -1, &statement, nullptr),
      SQLITE_OK);
  // SQLITE_STATIC makes no copy; `key` and `value` outlive the step. The explicit size keeps any
  // zero bytes.
  sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_text(statement, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
  EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE) << key << ": " << sqlite3_errmsg(database_);
  sqlite3_finalize(statement);
}

}  // namespace zarvo
