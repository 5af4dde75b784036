#pragma once

#include <cstdint>

#include "platform/engine/Global.h"

namespace zarvo {

// A seeded stream of random numbers (SplitMix64), the same on every machine. The game draws from
// Global<Random>(), which the engine seeds. What only changes the picture keeps a stream of its
// own, so that drawing or not drawing never changes the game.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : state_(seed) {}

  std::uint64_t Bits() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
  }

  // From 0 up to, but not including, 1.
  float Value() { return static_cast<float>(Bits() >> 40) * 0x1p-24f; }
  float Range(float from, float to) { return from + (to - from) * Value(); }
  // From `from` up to, but not including, `to`; `from` when that is no number at all.
  int Range(int from, int to) {
    return to > from ? from + static_cast<int>(Bits() % static_cast<std::uint64_t>(to - from)) : from;
  }
  // A position in a list of that size; 0 for an empty one.
  int Index(std::size_t size) { return Range(0, static_cast<int>(size)); }
  // One entry of a list that is not empty.
  template <class List>
  auto Pick(const List& list) {
    return list[Index(list.size())];
  }

 private:
  std::uint64_t state_;
};

}  // namespace zarvo
