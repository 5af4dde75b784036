#pragma once

#include <optional>
#include <string>
#include <string_view>

// The small files that the stand-ins keep in the data folder. Failures are logged, and play goes on.
namespace zarvo::DataFolder {

std::string PathOf(std::string_view name);
// Nothing when it is missing or cannot be read.
std::optional<std::string> Read(std::string_view name);
bool Write(std::string_view name, std::string_view bytes);
// Adds a line to a journal, which starts over once it has grown large.
void AppendLine(std::string_view name, std::string_view line);

}  // namespace zarvo::DataFolder

namespace zarvo {

// Whether a name from outside is safe as one file in a folder and as the end of an address.
bool IsPlainFileName(std::string_view name);

}  // namespace zarvo
