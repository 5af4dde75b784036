#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/scene/Component.h"

namespace zarvo {

// The base of a component class T of which drawing needs all that are running. Joining and leaving
// the list take constant time, and being on it costs nothing until a frame is drawn.
template <class T>
class Listed : public Component {
 public:
  // In no particular order.
  static std::span<T* const> Running() { return Global<List>().members; }
  // Grows with the moment at which it was first enabled; settles ties.
  std::uint32_t Serial() const { return serial_; }

  void OnEnable() override {
    List& list = Global<List>();
    if (serial_ == 0) serial_ = ++list.lastSerial;
    place_ = list.members.size();
    list.members.push_back(static_cast<T*>(this));
  }

  void OnDisable() override {
    std::vector<T*>& members = Global<List>().members;
    members[place_] = members.back();
    members[place_]->Listed::place_ = place_;
    members.pop_back();
  }

 private:
  struct List {
    std::vector<T*> members;
    std::uint32_t lastSerial = 0;
  };

  std::size_t place_ = 0;
  std::uint32_t serial_ = 0;
};

}  // namespace zarvo
