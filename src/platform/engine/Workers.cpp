/*
 * Runs posted functions on a small pool of threads that share one queue and begin the work in the
 * order of posting. Run pushes under the mutex and wakes one thread; Serve takes an item under the
 * same mutex but runs it unlocked, so long work holds up neither posting nor the other threads.
 */
#include "platform/engine/Workers.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include <sched.h>

#include "platform/engine/Global.h"
#include "platform/engine/Log.h"

namespace zarvo {
namespace {

constexpr int kMostThreads = 4;

int CoresToUse() {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  const int usable = sched_getaffinity(0, sizeof(cores), &cores) == 0
                         ? CPU_COUNT(&cores)
                         : static_cast<int>(std::thread::hardware_concurrency());
  // With 8 usable cores this gives 4 threads, with 3 it gives 2; a single core, or a count of 0
  // for unknown, still gives 1.
  return std::clamp(usable - 1, 1, kMostThreads);
}

}  // namespace

struct Workers::Pool {
  std::mutex mutex;
  std::condition_variable posted;
  std::deque<std::function<void()>> queue;
  bool stopping = false;
  std::vector<std::thread> threads;
  const std::thread::id mainThread = std::this_thread::get_id();

  void Serve() {
    while (true) {
      std::function<void()> work;
      {
        std::unique_lock lock(mutex);
        posted.wait(lock, [this] { return stopping || !queue.empty(); });
        if (stopping) return;
        work = std::move(queue.front());
        queue.pop_front();
      }
      // An exception that left the thread's function would end the whole process.
      try {
        work();
      } catch (const std::exception& error) {
        Log::Error("{}", error.what());
      }
    }
  }
};

Workers::Workers() : pool_(std::make_unique<Pool>()) {
  for (int i = CoresToUse(); i > 0; --i) pool_->threads.emplace_back([pool = pool_.get()] { pool->Serve(); });
}

Workers::~Workers() {
  {
    // Without the lock, a thread between its check and its wait could miss the wake-up, and join
    // would never return.
    const std::scoped_lock lock(pool_->mutex);
    pool_->stopping = true;
    pool_->queue.clear();
  }
  pool_->posted.notify_all();
  for (std::thread& thread : pool_->threads) thread.join();
}

void Workers::Run(std::function<void()> work) {
  Pool& pool = *Global<Workers>().pool_;
  {
    const std::scoped_lock lock(pool.mutex);
    pool.queue.push_back(std::move(work));
  }
  pool.posted.notify_one();
}

bool Workers::OnMainThread() {
  return Globals::Exist() && Global<Workers>().pool_->mainThread == std::this_thread::get_id();
}

}  // namespace zarvo
