#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/base/Files.h"

struct zip;

namespace zarvo {

// An open zip file of assets that are loaded and released together. Any thread may read from it.
class Bundle {
 public:
  // A packaged bundle. Throws ContentError when the file is missing or no zip file.
  explicit Bundle(std::string path);
  // A bundle kept where others may put things too, such as a download; no link is followed to it. Throws
  // ContentError as above, and when it is no regular file.
  explicit Bundle(const KeptFile& file);

  // Where it was opened, for messages.
  const std::string& Path() const { return path_; }
  // The size of the file that was opened, in bytes.
  std::uint64_t FileSize() const { return fileSize_; }

  const std::vector<std::string>& Names() const { return names_; }
  bool Has(std::string_view name) const;
  // Throws ContentError when the entry is missing or damaged, or declares more bytes than LargestEntry.
  AssetFile Read(std::string_view name) const;
  // Throws ContentError, as Read would, naming the first entry that declares more bytes than
  // LargestEntry. Only the list of entries is read.
  void CheckEntrySizes() const;

  // The most bytes that an entry of this name may hold, by its kind.
  static std::uint64_t LargestEntry(std::string_view name);

 private:
  // Opens the zip file from `file`, so that it is the one that was checked.
  Bundle(std::string path, std::optional<Descriptor> file);
  // Throws ContentError when the entry at `index` declares more bytes than LargestEntry(name).
  void CheckEntrySize(std::uint64_t index, std::string_view name) const;

  std::string path_;
  std::unique_ptr<zip, void (*)(zip*)> archive_;
  std::uint64_t fileSize_ = 0;
  std::vector<std::string> names_;  // in the archive's order
  mutable std::mutex mutex_;
};

}  // namespace zarvo
