#pragma once

#include "core/define/Flow.h"

namespace zarvo {

// The height of a row of the credits in a language's font. `laidOut` is its height in the screen's
// file, where a line is 64 high.
float CreditRowHeight(Language language, int row, float laidOut);

}  // namespace zarvo
