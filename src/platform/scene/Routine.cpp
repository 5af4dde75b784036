/*
 * Advances a routine by one step, innermost awaited routine first, and wraps background work as a
 * routine that polls for its end.
 */
#include "platform/scene/Routine.h"

#include <memory>

#include "platform/engine/Jobs.h"

namespace zarvo {

bool Routine::Advance() {
  promise_type& promise = frame_.promise();
  if (promise.wait && !promise.wait->IsOver()) return false;
  if (promise.inner && !promise.inner->Advance()) return false;

  // Both pointers lead into the frame, to objects that may end once it resumes; the next co_await
  // sets one anew.
  promise.wait = nullptr;
  promise.inner = nullptr;
  frame_.resume();
  if (promise.error) std::rethrow_exception(promise.error);
  return frame_.done();
}

Routine InBackground(std::function<void()> work) {
  // Shared, because the job may finish after the routine's frame is destroyed.
  const auto done = std::make_shared<bool>(false);
  Jobs::Run(std::move(work), [done] { *done = true; });
  while (!*done) co_await NextFrame();
}

}  // namespace zarvo
