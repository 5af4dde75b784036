#pragma once

#include <string_view>

namespace zarvo {

struct DeviceFacts;

// Whether a condition of the graphics rules, such as "CORES>=8" or "GPU$$llvmpipe", holds for the
// device. The profile's type says which memory "MEM_T" means.
bool DeviceMeets(const DeviceFacts& device, std::string_view condition, std::string_view profileType);

}  // namespace zarvo
