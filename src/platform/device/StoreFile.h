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
// A rollback journal holds at most the pages of a store as large as kStoreFileBytes, each with a few
// bytes of its own, and its headers; one larger than this is none that the game wrote.
inline constexpr std::uintmax_t kStoreJournalBytes = 2 * kStoreFileBytes;

struct StoreError : ContentError {
  StoreError(std::string_view file, std::string_view what, bool damaged = false)
      : ContentError(file, what), damaged(damaged) {}

  // The file's bytes are wrong, or it is no regular file of ours (a link, too large); otherwise it
  // is only out of reach (locked by another program, a full disk, no permission).
  bool damaged;
};

// Both throw StoreError, and refuse as damaged a store file that is no regular file (a link, a folder,
// a pipe) or is larger than kStoreFileBytes. A journal that the game did not write (no regular file,
// larger than kStoreJournalBytes, or naming a super-journal) is renamed to "<journal>.damaged-<n>" and
// the store is read without it; one that cannot be moved makes the store out of reach. SQLite reaches
// no file but the store and its journal. Either may be called on any thread, one call at a time for a
// file.
//
// A value over kStoreValueBytes is logged and read as empty text, so that its record counts as
// damaged; its bytes are never read.
StoreRows ReadStoreFile(const std::filesystem::path& file);
// Replaces all rows in one transaction, with a rollback journal. A durable write returns only once
// the disk has them (synchronous = FULL); otherwise it leaves that to the system. Rows that a reader
// would refuse (a key or value over kStoreValueBytes, a file over kStoreFileBytes) are not written,
// and the file keeps the save before; that StoreError is not `damaged`.
void WriteStoreFile(const std::filesystem::path& file, const StoreRows& rows, bool durable);

// Whether there is anything under that name. A file that cannot be looked at counts as there, and a
// link counts, whatever it points to.
bool StoreFileExists(const std::filesystem::path& file);
// The name that the `number`th damaged copy of a file is set aside under: "<file>.damaged-<n>".
std::filesystem::path StoreAsideName(const std::filesystem::path& file, int number);
// Whether a damaged copy of the file stands beside it.
bool WasSetAside(const std::filesystem::path& file);
// Renames a damaged store file (a link, folder or pipe itself, never what it points to) to the
// StoreAsideName after the newest, and its journal with it, so that the next write makes a new one; the
// three newest damaged copies stay. False when it cannot be moved.
bool SetAsideStoreFile(const std::filesystem::path& file);

}  // namespace zarvo
