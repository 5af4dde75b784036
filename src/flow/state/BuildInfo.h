#pragma once

#include <string_view>

// What the build wrote about itself when it was configured.
namespace zarvo::BuildInfo {

// The version and the number of the build.
extern const std::string_view BUILD_VERSION;
// The machine's name, and on a second line the date and time.
extern const std::string_view BUILD_ID;
extern const std::string_view COMPILE_FLAG;
extern const std::string_view SVN_REVISION;

}  // namespace zarvo::BuildInfo
