#pragma once

#include <filesystem>
#include <string>

struct sqlite3;

namespace zarvo {

// Another program's connection to a store file that holds it locked, readers and writers alike,
// until it is destroyed. Its own changes are committed then.
class StoreLock {
 public:
  explicit StoreLock(const std::filesystem::path& file);
  ~StoreLock();
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  // Runs SQL inside the locked transaction.
  void Run(const std::string& sql);
  // Writes a row as another program may, of any size.
  void Set(const std::string& key, const std::string& value);

 private:
  sqlite3* database_ = nullptr;
};

}  // namespace zarvo
