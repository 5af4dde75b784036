/*
 * Turns macros of the build into constants; adjacent literals are joined at compile time, so
 * nothing is assembled while running.
 */
#include "flow/state/BuildInfo.h"

namespace zarvo::BuildInfo {

const std::string_view BUILD_VERSION = ZARVO_VERSION " (" ZARVO_BUILD_NUMBER ")";
const std::string_view BUILD_ID = ZARVO_BUILD_MACHINE "\n" ZARVO_BUILD_TIME;
const std::string_view COMPILE_FLAG = ZARVO_BUILD_TYPE;
const std::string_view SVN_REVISION = ZARVO_REVISION;

}  // namespace zarvo::BuildInfo
