#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/engine/EngineOptions.h"

namespace zarvo {

// The options of a player's run, or the exit status once the help or a mistake has been printed.
// Throws std::runtime_error when the content is nowhere to be found.
std::variant<EngineOptions, int> ParseCommandLine(int argc, const char* const* argv);

// Takes "key=value" texts. Throws std::invalid_argument for any other.
StringMap<std::string> ParseSettings(const std::vector<std::string>& pairs);

// The baked content beside the running program, or where it is installed; empty when in neither place.
std::string FindContentFolder();

}  // namespace zarvo
