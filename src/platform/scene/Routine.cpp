#include "platform/scene/Routine.h"

namespace zarvo {

bool Routine::Advance() {
  promise_type& promise = frame_.promise();
  if (promise.wait && !promise.wait->IsOver()) return false;
  if (promise.inner && !promise.inner->Advance()) return false;

  promise.wait = nullptr;
  promise.inner = nullptr;
  frame_.resume();
  if (promise.error) std::rethrow_exception(promise.error);
  return frame_.done();
}

}  // namespace zarvo
