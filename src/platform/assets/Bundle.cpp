#include "platform/assets/Bundle.h"

#include <algorithm>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <zip.h>

#include "platform/base/Error.h"

namespace zarvo {
namespace {

// The most bytes that an entry may declare, by its kind; a damaged or hostile directory can claim any
// size, and it is refused before anything is allocated. The largest of each kind in the baked bundles:
// a stem 2.4 MB, a model 642 KB, a picture 106 KB, a scene or other JSON 4 KB.
constexpr std::pair<std::string_view, zip_uint64_t> kLargestEntries[] = {
    {".ogg", 32 << 20}, {".glb", 16 << 20}, {".png", 4 << 20}, {".json", 256 << 10}};
constexpr zip_uint64_t kLargestOtherEntry = 1 << 20;

}  // namespace

std::uint64_t Bundle::LargestEntry(std::string_view name) {
  for (const auto& [extension, largest] : kLargestEntries) {
    if (name.ends_with(extension)) return largest;
  }
  return kLargestOtherEntry;
}

Bundle::Bundle(std::string path) : Bundle(path, Descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC))) {}

Bundle::Bundle(const KeptFile& file) : Bundle(file.Path(), OpenKept(file)) {}

Bundle::Bundle(std::string path, std::optional<Descriptor> file)
    : path_(std::move(path)), archive_(nullptr, zip_discard) {
  struct stat facts {};
  if (!file || !*file || fstat(file->Get(), &facts) != 0 || !S_ISREG(facts.st_mode))
    throw ContentError(path_, "the bundle is missing or damaged");
  fileSize_ = static_cast<std::uint64_t>(facts.st_size);
  // On success the archive owns the descriptor and closes it with itself.
  archive_.reset(zip_fdopen(file->Get(), 0, nullptr));
  if (!archive_) throw ContentError(path_, "the bundle is missing or damaged");
  file->Release();
  for (zip_int64_t i = 0, count = zip_get_num_entries(archive_.get(), 0); i < count; ++i) {
    const char* name = zip_get_name(archive_.get(), i, 0);
    names_.emplace_back(name ? name : "");
  }
}

bool Bundle::Has(std::string_view name) const { return std::ranges::find(names_, name) != names_.end(); }

void Bundle::CheckEntrySize(std::uint64_t index, std::string_view name) const {
  zip_stat_t stat;
  if (zip_stat_index(archive_.get(), index, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) != 0 &&
      stat.size > LargestEntry(name)) {
    throw ContentError(path_, fmt::format("{} claims {} bytes, more than the {} that it may have", name,
                                          stat.size, LargestEntry(name)));
  }
}

void Bundle::CheckEntrySizes() const {
  const std::scoped_lock lock(mutex_);
  for (std::size_t i = 0; i < names_.size(); ++i) CheckEntrySize(i, names_[i]);
}

AssetFile Bundle::Read(std::string_view name) const {
  const auto found = std::ranges::find(names_, name);
  if (found == names_.end()) throw ContentError(path_, fmt::format("the bundle has no {}", name));
  const auto index = static_cast<zip_uint64_t>(found - names_.begin());

  const std::scoped_lock lock(mutex_);
  CheckEntrySize(index, name);
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(archive_.get(), index, 0),
                                                                zip_fclose);
  zip_stat_t stat;
  if (entry && zip_stat_index(archive_.get(), index, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) != 0) {
    std::string bytes(stat.size, '\0');
    // The checksum is compared by the read that finds the end.
    char beyond = 0;
    if (zip_fread(entry.get(), bytes.data(), stat.size) == static_cast<zip_int64_t>(stat.size) &&
        zip_fread(entry.get(), &beyond, 1) == 0) {
      return {std::string(name), std::move(bytes)};
    }
  }
  throw ContentError(path_, fmt::format("{} is damaged", name));
}

}  // namespace zarvo
