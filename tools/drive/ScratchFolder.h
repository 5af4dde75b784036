#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zarvo {

// A new, empty folder for one run of a tool, removed with everything in it. As the data folder of a
// run that names none, it is a new player's, and never the real one's.
class ScratchFolder {
 public:
  explicit ScratchFolder(std::string_view tool = "drive")
      : path_(std::filesystem::temp_directory_path() / ("zarvo-" + std::string(tool) + "-XXXXXX")) {
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace zarvo
