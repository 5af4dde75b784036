/*
 * Takes the key from a build setting and checks its length while compiling.
 */
#include "core/define/Storage.h"

namespace zarvo::Define {

// The header's extern declaration gives this constant external linkage.
constexpr std::string_view ENCRYPT_KEY_VERSION = ZARVO_PROFILE_KEY;
static_assert(ENCRYPT_KEY_VERSION.size() == 32, "ZARVO_PROFILE_KEY must be 32 ASCII characters");

}  // namespace zarvo::Define
