#pragma once

#include <string>

namespace zarvo {

// For the debug label: each director who is running, and his shot.
std::string DescribeRunningShots();

}  // namespace zarvo
