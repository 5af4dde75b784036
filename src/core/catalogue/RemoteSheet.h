#pragma once

#include "core/catalogue/Sheet.h"

namespace zarvo {

// The rows of the sheet of that name in a value of the remote configuration. There are none when the
// value is empty, lacks the sheet or cannot be read; the last is logged.
std::vector<SheetRow> ReadRemoteSheet(std::string_view envelope, std::string_view sheetName);

}  // namespace zarvo
