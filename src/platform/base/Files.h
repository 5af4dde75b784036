#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zarvo {

// The bytes of a file. Throws ContentError when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

// Makes the folders on the way and replaces the file in one step, so that a reader finds the old
// bytes or the new ones and never a part. Throws ContentError when it cannot be written.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace zarvo
