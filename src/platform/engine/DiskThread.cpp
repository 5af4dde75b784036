/*
 * Runs the work on one thread, in order. Run and the destructor change the queue under its mutex
 * and wake the thread, and the same condition variable tells Wait when a piece is done.
 */
#include "platform/engine/DiskThread.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace zarvo {

struct DiskThread::Queue {
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::function<void()>> waiting;
  bool working = false;
  bool stopping = false;
  std::thread thread;

  void Serve() {
    std::unique_lock lock(mutex);
    while (true) {
      changed.wait(lock, [this] { return !waiting.empty() || stopping; });
      // Stopping ends the loop only once the queue is empty, so waiting work still runs.
      if (waiting.empty()) return;
      std::function<void()> work = std::move(waiting.front());
      waiting.pop_front();
      // The last piece has left the queue before it runs; without this flag Wait would return too
      // early.
      working = true;
      // Work runs unlocked, so it may call Run itself.
      lock.unlock();
      work();
      lock.lock();
      working = false;
      changed.notify_all();
    }
  }
};

DiskThread::DiskThread() : queue_(std::make_unique<Queue>()) {
  queue_->thread = std::thread([queue = queue_.get()] { queue->Serve(); });
}

DiskThread::~DiskThread() {
  {
    const std::scoped_lock lock(queue_->mutex);
    queue_->stopping = true;
  }
  queue_->changed.notify_all();
  queue_->thread.join();
}

void DiskThread::Run(std::function<void()> work) {
  {
    const std::scoped_lock lock(queue_->mutex);
    queue_->waiting.push_back(std::move(work));
  }
  queue_->changed.notify_all();
}

void DiskThread::Wait() {
  std::unique_lock lock(queue_->mutex);
  queue_->changed.wait(lock, [this] { return queue_->waiting.empty() && !queue_->working; });
}

}  // namespace zarvo
