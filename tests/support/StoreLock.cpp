#include "support/StoreLock.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace zarvo {

StoreLock::StoreLock(const std::filesystem::path& file) {
  EXPECT_EQ(sqlite3_open_v2(file.c_str(), &database_, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  Run("BEGIN EXCLUSIVE");
}

StoreLock::~StoreLock() {
  Run("COMMIT");
  sqlite3_close(database_);
}

void StoreLock::Run(const std::string& sql) {
  EXPECT_EQ(sqlite3_exec(database_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
      << sql << ": " << sqlite3_errmsg(database_);
}

}  // namespace zarvo
