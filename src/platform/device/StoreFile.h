#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/base/Error.h"

// The key-value store on disk: an SQLite database with the table prefs(key, value).
namespace zarvo {

using StoreRows = std::map<std::string, std::string, std::less<>>;

struct StoreError : ContentError {
  StoreError(std::string_view file, std::string_view what, bool damaged = false)
      : ContentError(file, what), damaged(damaged) {}

  // The file's bytes are wrong; otherwise it is only out of reach (a full disk, no permission).
  bool damaged;
};

// Both throw StoreError.
StoreRows ReadStoreFile(const std::filesystem::path& file);
// Replaces all rows in one transaction. A durable write returns only once the disk has them.
void WriteStoreFile(const std::filesystem::path& file, const StoreRows& rows, bool durable);

}  // namespace zarvo
