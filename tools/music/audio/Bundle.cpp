/*
 * Writes named files into a zip archive and reads single ones back, with libzip. Archive owns the
 * handle and discards unwritten changes if anything throws, and failures surface as ContentError
 * with the path.
 */
#include "music/audio/Bundle.h"

#include <memory>

#include <zip.h>

#include "platform/base/Error.h"

namespace zarvo::music {
namespace {

// One date for all entries keeps the time of writing out of the archive.
constexpr std::time_t kFixedDate = 946728000;

using Archive = std::unique_ptr<zip_t, void (*)(zip_t*)>;

Archive Open(const std::filesystem::path& path, int flags) {
  Archive archive(zip_open(path.c_str(), flags, nullptr), zip_discard);
  if (!archive) throw ContentError(path.string(), "cannot be opened");
  return archive;
}

}  // namespace

void WriteBundle(const std::filesystem::path& path, const std::map<std::string, std::string>& files) {
  std::filesystem::create_directories(path.parent_path());
  Archive archive = Open(path, ZIP_CREATE | ZIP_TRUNCATE);
  for (const auto& [name, bytes] : files) {
    // The source only points at the bytes, which are read when the archive is closed. `files` must
    // live until then.
    zip_source_t* source = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source, 0);
    if (index < 0) {
      // The archive takes over the source only if adding succeeds.
      zip_source_free(source);
      throw ContentError(path.string(), zip_strerror(archive.get()));
    }
    zip_set_file_compression(archive.get(), index, ZIP_CM_STORE, 0);
    zip_file_set_mtime(archive.get(), index, kFixedDate, 0);
  }
  // A failed close leaves the handle open, so Archive still discards it.
  if (zip_close(archive.get()) != 0) throw ContentError(path.string(), zip_strerror(archive.get()));
  archive.release();  // closing has freed it
}

std::string ReadFromBundle(const std::filesystem::path& path, const std::string& name) {
  const Archive archive = Open(path, ZIP_RDONLY);
  // Declared after the archive, and therefore closed before it.
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen(archive.get(), name.c_str(), 0),
                                                               zip_fclose);
  zip_stat_t stat;
  if (!file || zip_stat(archive.get(), name.c_str(), 0, &stat) != 0) {
    throw ContentError(path.string(), fmt::format("does not hold {}", name));
  }
  std::string bytes(stat.size, '\0');
  if (zip_fread(file.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(bytes.size())) {
    throw ContentError(path.string(), fmt::format("{} is damaged", name));
  }
  return bytes;
}

}  // namespace zarvo::music
