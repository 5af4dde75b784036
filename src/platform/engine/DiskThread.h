#pragma once

#include <functional>
#include <memory>

namespace zarvo {

// A thread of its own for work on files that waits for the disk, such as a durable save, so that no
// frame waits for it. Work is done in the order it was handed over; destroying the thread finishes it.
class DiskThread {
 public:
  DiskThread();
  ~DiskThread();
  DiskThread(const DiskThread&) = delete;
  DiskThread& operator=(const DiskThread&) = delete;

  // Any thread may call this, the thread itself too.
  void Run(std::function<void()> work);
  // Waits until all work handed over before the call, and any that it handed on, is done.
  void Wait();

 private:
  struct Queue;
  std::unique_ptr<Queue> queue_;
};

}  // namespace zarvo
