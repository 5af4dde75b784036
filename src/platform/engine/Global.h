#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace zarvo {

// The engine's store of one-of-a-kind objects. It takes the place of static variables, so that all
// state ends with the engine and a test can quit and launch again in one process.
class Globals {
 public:
  Globals();
  ~Globals();
  Globals(const Globals&) = delete;
  Globals& operator=(const Globals&) = delete;

  static bool Exist() { return current_ != nullptr; }

  template <class T>
  static T& Get() {
    static const std::size_t slot = NewSlot();
    if (!current_ || !current_->slots_[slot]) [[unlikely]] {
      Globals& globals = Current();
      globals.Keep(slot, std::make_shared<T>());
    }
    return *static_cast<T*>(current_->slots_[slot].get());
  }

 private:
  static Globals& Current();
  static std::size_t NewSlot();
  void Keep(std::size_t slot, std::shared_ptr<void> object);

  static inline Globals* current_ = nullptr;
  std::array<std::shared_ptr<void>, 256> slots_;
  std::vector<std::size_t> creationOrder_;
};

// The running engine's one T, made on first use and destroyed with the engine, latest first. The
// first use must be on the main thread.
template <class T>
T& Global() {
  return Globals::Get<T>();
}

}  // namespace zarvo
