#pragma once

#include <string_view>

#include "app/DirectStart.h"
#include "drive/Driver.h"

namespace zarvo {

// For tests and benchmarks: starts that difficulty of the catalogue without going through the menus,
// and returns in its intro.
inline void StartSong(Driver& driver, std::string_view difficultyID) {
  StartPerformance(difficultyID);
  driver.Frame();
}

}  // namespace zarvo
