#include "platform/base/Files.h"

#include <fstream>

#include <unistd.h>

#include "platform/base/Error.h"

namespace zarvo {

std::string ReadFile(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) throw ContentError(path.string(), error.message());

  std::string bytes(size, '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) {
    throw ContentError(path.string(), "cannot be read");
  }
  return bytes;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);

  const std::filesystem::path draft = fmt::format("{}.{}.tmp", path.string(), gettid());
  std::ofstream file(draft, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (file) std::filesystem::rename(draft, path, error);
  if (!file || error) {
    std::filesystem::remove(draft, error);
    throw ContentError(path.string(), "cannot be written");
  }
}

}  // namespace zarvo
