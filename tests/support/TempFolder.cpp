/*
 * Makes a uniquely named folder under the system's temporary one.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace zarvo {

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "zarvo-XXXXXX";
  // mkdtemp replaces the X's in place, so `pattern` then holds the real path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace zarvo
