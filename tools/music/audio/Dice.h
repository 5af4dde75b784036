#pragma once

#include <cstdint>
#include <string_view>

namespace zarvo::music {

// Random numbers that depend on nothing but a name, so that every bake gives the same sound.
class Dice {
 public:
  explicit Dice(std::string_view name, std::uint64_t number = 0) : state_(number * 0x9e3779b97f4a7c15) {
    for (const char letter : name) state_ = (state_ ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
  }

  double Between(double low, double high) {
    state_ = state_ * 6364136223846793005 + 1442695040888963407;
    const std::uint64_t mixed = (state_ ^ (state_ >> 29)) * 0xbf58476d1ce4e5b9;
    return low + (high - low) * static_cast<double>(mixed >> 11) * 0x1p-53;
  }

  // Within `reach` of zero, and mostly near it.
  double Spread(double reach) { return Between(-reach / 2, reach / 2) + Between(-reach / 2, reach / 2); }

  int Below(int count) { return static_cast<int>(Between(0, count)); }

 private:
  std::uint64_t state_;
};

}  // namespace zarvo::music
