#pragma once

#include <functional>

#include "platform/engine/EngineOptions.h"

namespace zarvo {

// Opens the window and the sound device, starts an engine, calls `launch`, and runs frames in real time
// until the application quits. Throws std::runtime_error when there is no display.
void RunInWindow(EngineOptions options, const std::function<void()>& launch);

}  // namespace zarvo
