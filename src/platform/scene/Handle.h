#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace zarvo {

// The base of everything that a Handle can point to.
class Living {
 public:
  Living() = default;
  Living(const Living&) = delete;
  Living& operator=(const Living&) = delete;

 protected:
  ~Living() = default;

 private:
  template <class T>
  friend class Handle;

  std::shared_ptr<void> life_ = std::make_shared<char>();
};

[[noreturn]] void ThrowNullHandle();

// A pointer to a scene object or component that reads as null once that is destroyed. A plain
// pointer or reference is good until the end of the frame; whatever is kept longer is a Handle.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target_(target) {
    if (target) life_ = static_cast<const Living*>(target)->life_;
  }
  template <class Derived>
  requires std::is_convertible_v<Derived*, T*> Handle(const Handle<Derived>& other) : Handle(other.Get()) {}

  T* Get() const { return life_.expired() ? nullptr : target_; }
  operator T*() const { return Get(); }

  // These throw std::logic_error on null.
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (life_.expired()) ThrowNullHandle();
    return *target_;
  }

 private:
  T* target_ = nullptr;
  std::weak_ptr<void> life_;
};

}  // namespace zarvo
