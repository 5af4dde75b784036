#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace zarvo::music {

// Writes a zip of the files, by name. They are stored as they are, so that the game can stream them.
void WriteBundle(const std::filesystem::path& path, const std::map<std::string, std::string>& files);

std::string ReadFromBundle(const std::filesystem::path& path, const std::string& name);

}  // namespace zarvo::music
