#pragma once

#include <cstddef>

namespace zarvo {

// How often the calling thread has used operator new.
std::size_t AllocationsSoFar();

}  // namespace zarvo
