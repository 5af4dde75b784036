#pragma once

#include <functional>
#include <memory>

namespace zarvo {

// Work that must not stall a frame, and the way back to the main thread.
class Jobs {
 public:
  Jobs();
  ~Jobs();

  // Runs `work` on another thread, then `done` on the main thread at the start of a later frame. On
  // the virtual clock that is always the next frame, which waits for it, so that runs repeat.
  static void Run(std::function<void()> work, std::function<void()> done);
  // Runs `action` on the main thread at the start of the next frame. Any thread may call this.
  static void Post(std::function<void()> action);

  // For the engine's loop.
  void Deliver(bool waitForAll);
  // Waits for the running work and drops what was to follow it.
  void Abandon();

 private:
  struct Queues;
  std::unique_ptr<Queues> queues_;
};

}  // namespace zarvo
