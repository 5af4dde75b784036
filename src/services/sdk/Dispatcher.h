#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace zarvo::PublishingSDK {

// Carries actions from the SDK's threads to the main thread, which must be the first to use it.
class Dispatcher {
 public:
  using Action = std::function<void()>;

  static void Enqueue(Action action);
  // Empty when there is none.
  static Action Dequeue();
  // Runs all that are queued, and those that they queue, outside the lock.
  static void Update();
  // Waits until the action has run. On the main thread it runs at once, and once the queue is no
  // longer drained the wait ends without it.
  static void RunOnMainThread(Action action);
  static void SetDrained(bool drained);

 private:
  std::mutex s_lock;
  std::deque<Action> s_events;
  std::atomic<bool> drained_ = true;
  std::thread::id mainThread_ = std::this_thread::get_id();
};

}  // namespace zarvo::PublishingSDK
