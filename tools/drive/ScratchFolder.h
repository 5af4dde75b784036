#pragma once

#include <filesystem>
#include <string>

#include "drive/Words.h"

namespace zarvo {

// The data folder of a run that names none: a new player's, and never the real one's.
class ScratchFolder {
 public:
  ScratchFolder() : path_(std::filesystem::temp_directory_path() / "zarvo-drive-XXXXXX") {
    if (!mkdtemp(path_.data())) throw DriveError("cannot make " + path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace zarvo
