#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zarvo {
struct KeptFile;
}

// The small files that the stand-ins keep in the data folder. Nothing planted there as a link is
// followed. Failures are logged, and play goes on.
namespace zarvo::DataFolder {

std::string PathOf(std::string_view name);
KeptFile Kept(std::string_view name);

// Nothing when it is missing, or when it is refused for being no regular file or longer than
// `largest` bytes, which is logged.
std::optional<std::string> Read(std::string_view name, std::uint64_t largest);
bool Write(std::string_view name, std::string_view bytes);
// Adds a line to a journal, which starts over once it has grown large.
void AppendLine(std::string_view name, std::string_view line);

}  // namespace zarvo::DataFolder

namespace zarvo {

// Whether a name from outside is safe as one file in a folder and as the end of an address.
bool IsPlainFileName(std::string_view name);

}  // namespace zarvo
