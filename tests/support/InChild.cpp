/*
 * Forks to run work apart from the test process, and brings a small number back as the exit
 * status.
 */
#include "support/InChild.h"

#include <algorithm>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zarvo {
namespace {

long PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

}  // namespace

int InChild(const std::function<int()>& work) {
  const pid_t child = fork();
  // _exit skips the exit handlers and stream buffers that the child inherited from its parent.
  if (child == 0) _exit(work());
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 255;
}

int PeakGrowthInChild(const std::function<void()>& work) {
  return InChild([&] {
    const long before = PeakMegabytes();
    work();
    return static_cast<int>(std::min(PeakMegabytes() - before, 254L));
  });
}

}  // namespace zarvo
