/*
 * Starts work on other threads and keeps its futures until Deliver, on the main thread, finds them
 * ready and calls what follows. Posted actions take a separate list under a mutex, since they come
 * from any thread.
 */
#include "platform/engine/Jobs.h"

#include <future>
#include <mutex>
#include <vector>

#include "platform/engine/Global.h"

namespace zarvo {

struct Jobs::Queues {
  struct Job {
    std::future<void> work;
    std::function<void()> done;
  };

  std::mutex postedMutex;
  std::vector<std::function<void()>> posted;
  std::vector<Job> running;  // main thread only
};

Jobs::Jobs() : queues_(std::make_unique<Queues>()) {}

Jobs::~Jobs() = default;

void Jobs::Run(std::function<void()> work, std::function<void()> done) {
  Global<Jobs>().queues_->running.push_back(
      {std::async(std::launch::async, std::move(work)), std::move(done)});
}

void Jobs::Post(std::function<void()> action) {
  Queues& queues = *Global<Jobs>().queues_;
  const std::scoped_lock lock(queues.postedMutex);
  queues.posted.push_back(std::move(action));
}

void Jobs::Deliver(bool waitForAll) {
  // Finished jobs and posted actions are moved out before any is called, so a callback may call
  // Run or Post; what it adds waits for a later Deliver.
  std::vector<Queues::Job> finished;
  std::vector<Queues::Job>& running = queues_->running;
  for (auto job = running.begin(); job != running.end();) {
    if (waitForAll) job->work.wait();
    if (job->work.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      finished.push_back(std::move(*job));
      job = running.erase(job);
    } else {
      ++job;
    }
  }
  std::vector<std::function<void()>> posted;
  {
    const std::scoped_lock lock(queues_->postedMutex);
    posted.swap(queues_->posted);
  }

  for (const auto& action : posted) action();
  for (Queues::Job& job : finished) {
    // If the work threw, get throws that exception here and `done` is not called.
    job.work.get();
    job.done();
  }
}

void Jobs::Abandon() {
  // A future from std::async waits for its work when destroyed. Clearing these first means that
  // actions posted by the ending work are dropped below too.
  queues_->running.clear();
  const std::scoped_lock lock(queues_->postedMutex);
  queues_->posted.clear();
}

}  // namespace zarvo
