#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "platform/base/Error.h"

// The key-value store on disk: an SQLite database with the table prefs(key, value).
namespace zarvo {

using StoreRows = std::map<std::string, std::string, std::less<>>;

// A store file larger than this is refused before SQLite reads it. Each record is far below
// kStoreValueBytes (a career takes about 27 KB), and the file holds a handful of them.
inline constexpr std::uintmax_t kStoreFileBytes = 16 << 20;
// A key or value larger than this is refused as damaged; the other rows are read.
inline constexpr std::size_t kStoreValueBytes = 256 << 10;

struct StoreError : ContentError {
  StoreError(std::string_view file, std::string_view what, bool damaged = false)
      : ContentError(file, what), damaged(damaged) {}

  // The file's bytes are wrong, or it is no regular file of ours (a link, too large); otherwise it
  // is only out of reach (locked by another program, a full disk, no permission).
  bool damaged;
};

// Both throw StoreError, and refuse a store file or journal that is a symbolic link. A value over
// kStoreValueBytes is logged and read as empty text, so that its record counts as damaged.
StoreRows ReadStoreFile(const std::filesystem::path& file);
// Replaces all rows in one transaction, with a rollback journal. A durable write returns only once
// the disk has them (synchronous = FULL); otherwise it leaves that to the system.
void WriteStoreFile(const std::filesystem::path& file, const StoreRows& rows, bool durable);

}  // namespace zarvo
