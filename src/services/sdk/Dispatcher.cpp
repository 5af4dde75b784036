/*
 * Holds a queue shared by all threads behind one lock: producers append, and Update takes the
 * actions one by one and runs them in order.
 */
#include "services/sdk/Dispatcher.h"

#include "platform/engine/Global.h"

namespace zarvo::PublishingSDK {

void Dispatcher::Enqueue(Action action) {
  Dispatcher& dispatcher = Global<Dispatcher>();
  const std::scoped_lock lock(dispatcher.s_lock);
  dispatcher.s_events.push_back(std::move(action));
}

// The empty function is what stops Update, so an empty action in the queue would end that pass
// early.
Dispatcher::Action Dispatcher::Dequeue() {
  Dispatcher& dispatcher = Global<Dispatcher>();
  const std::scoped_lock lock(dispatcher.s_lock);
  if (dispatcher.s_events.empty()) return nullptr;
  Action action = std::move(dispatcher.s_events.front());
  dispatcher.s_events.pop_front();
  return action;
}

void Dispatcher::Update() {
  while (const Action action = Dequeue()) action();
}

void Dispatcher::RunOnMainThread(Action action) {
  const Dispatcher& dispatcher = Global<Dispatcher>();
  if (std::this_thread::get_id() == dispatcher.mainThread_) return action();

  // Shared, because the wait can end before the action runs, and the queued action may still write
  // the flag later.
  const auto finished = std::make_shared<std::atomic<bool>>(false);
  Enqueue([action = std::move(action), finished] {
    action();
    *finished = true;
  });
  while (!*finished && dispatcher.drained_) std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

void Dispatcher::SetDrained(bool drained) { Global<Dispatcher>().drained_ = drained; }

}  // namespace zarvo::PublishingSDK
