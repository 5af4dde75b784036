#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Asset.h"

struct zip;

namespace zarvo {

// An open zip file of assets that are loaded and released together. Any thread may read from it.
class Bundle {
 public:
  // Throws ContentError when the file is missing or no zip file.
  explicit Bundle(std::string path);

  const std::vector<std::string>& Names() const { return names_; }
  bool Has(std::string_view name) const;
  // Throws ContentError when the entry is missing or damaged, or declares more bytes than LargestEntry.
  AssetFile Read(std::string_view name) const;

  // The most bytes that an entry of this name may hold, by its kind.
  static std::uint64_t LargestEntry(std::string_view name);

 private:
  std::string path_;
  std::unique_ptr<zip, void (*)(zip*)> archive_;
  std::vector<std::string> names_;  // in the archive's order
  mutable std::mutex mutex_;
};

}  // namespace zarvo
