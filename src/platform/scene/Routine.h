#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "platform/engine/Time.h"

namespace zarvo {

// Names a started routine; the default names none.
enum class RoutineId : std::uint64_t {};

class Wait;

// A sequence that runs over several frames, started with Component::StartRoutine. It can
// `co_await` a Wait or another Routine. Its parameters are taken by value, as it outlives the call.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    // At most one is set: what the routine is waiting for. Both live in its frame.
    const Wait* wait = nullptr;
    Routine* inner = nullptr;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  // Runs on if its wait is over. True once it has ended; an error that ended it is thrown.
  bool Advance();

  bool await_ready() { return Advance(); }
  void await_suspend(Frame outer) { outer.promise().inner = this; }
  void await_resume() {}

 private:
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// Something to `co_await`. Every wait lasts at least until the next frame.
class Wait {
 public:
  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame) { frame.promise().wait = this; }
  void await_resume() const {}

  bool IsOver() const { return Time::Frame() > frame_ && IsDue(); }

 protected:
  virtual bool IsDue() const { return true; }

 private:
  std::int64_t frame_ = Time::Frame();
};

class NextFrame final : public Wait {};

// Scaled time.
class Seconds final : public Wait {
 public:
  explicit Seconds(double seconds) : end_(Time::Now() + seconds) {}

 private:
  bool IsDue() const override { return Time::Now() >= end_; }
  double end_;
};

class UnscaledSeconds final : public Wait {
 public:
  explicit UnscaledSeconds(double seconds) : end_(Time::UnscaledNow() + seconds) {}

 private:
  bool IsDue() const override { return Time::UnscaledNow() >= end_; }
  double end_;
};

// Runs `work` on another thread, as Jobs::Run does, and ends on the frame after it has. The work goes on
// when the routine is stopped first, so it owns what it uses.
Routine InBackground(std::function<void()> work);

}  // namespace zarvo
