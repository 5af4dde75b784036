#pragma once

#include <string_view>
#include <unordered_map>

#include "platform/scene/Component.h"

namespace zarvo {

// The component classes that data files may name, and the order in which classes wake and step.
class ComponentTypes {
 public:
  template <class... T>
  void Add() {
    (byName_.emplace(kComponentType<T>.name, &kComponentType<T>), ...);
  }

  // These classes go, in the given order, before or after all that are not listed.
  template <class... T>
  void RunFirst() {
    ((order_[&kComponentType<T>] = nextFirst_++), ...);
  }
  template <class... T>
  void RunLast() {
    ((order_[&kComponentType<T>] = nextLast_++), ...);
  }

  const ComponentType* Find(std::string_view name) const {
    const auto found = byName_.find(name);
    return found != byName_.end() ? found->second : nullptr;
  }

  int OrderOf(const ComponentType& type) const {
    const auto found = order_.find(&type);
    return found != order_.end() ? found->second : 0;
  }

 private:
  std::unordered_map<std::string_view, const ComponentType*> byName_;
  std::unordered_map<const ComponentType*, int> order_;
  int nextFirst_ = -1000;
  int nextLast_ = 1;
};

}  // namespace zarvo
