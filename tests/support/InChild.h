#pragma once

#include <functional>

namespace zarvo {

// Runs `work` in a child process, and gives its exit status; 255 when it did not exit by itself. No
// other thread may be running at the call, since the child has only this one.
int InChild(const std::function<int()>& work);

// How many MiB a child that does `work` grows at its peak above its size at the fork, up to 254. The
// process's own peak never falls, so a heavier test before would hide what this one does.
int PeakGrowthInChild(const std::function<void()>& work);

}  // namespace zarvo
