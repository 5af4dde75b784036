/*
 * Holds the running engine's globals in numbered slots and destroys them latest first.
 */
#include "platform/engine/Global.h"

#include <atomic>
#include <stdexcept>

namespace zarvo {

Globals::Globals() {
  if (current_) throw std::logic_error("an engine is already running");
  current_ = this;
}

Globals::~Globals() {
  // A destructor may still ask for another global, and even bring one back.
  while (!creationOrder_.empty()) {
    // The slot leaves the list before its object dies, so a global brought back by a destructor is
    // appended and destroyed in a later round.
    const std::size_t slot = creationOrder_.back();
    creationOrder_.pop_back();
    slots_[slot].reset();
  }
  current_ = nullptr;
}

Globals& Globals::Current() {
  if (!current_) throw std::logic_error("no engine is running");
  return *current_;
}

std::size_t Globals::NewSlot() {
  static std::atomic<std::size_t> next;
  const std::size_t slot = next++;
  if (slot >= std::tuple_size_v<decltype(slots_)>) throw std::length_error("too many kinds of globals");
  return slot;
}

void Globals::Keep(std::size_t slot, std::shared_ptr<void> object) {
  slots_[slot] = std::move(object);
  // The object is already built here, so globals that its constructor asked for stand earlier in
  // the list and outlive it.
  creationOrder_.push_back(slot);
}

}  // namespace zarvo
