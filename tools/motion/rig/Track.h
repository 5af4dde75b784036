#pragma once

#include <vector>

#include "platform/base/Math.h"

namespace zarvo::motion {

// How a value gets from the key before to this one.
enum class Ease {
  Flow,  // keeps its speed through keys that lead on the same way, and never overshoots
  In,    // ever faster, as into a blow
  Out,   // ever slower, as out of one
  Linear,
};

// The values of one control in time.
class Track {
 public:
  // Takes the place of the keys that are not before it.
  void Add(float time, Vec3 value, Ease ease = Ease::Flow);
  void Add(float time, float value, Ease ease = Ease::Flow) { Add(time, Vec3(value), ease); }
  // Keeps the last value until then, if that is later than the last key.
  void HoldUntil(float time);
  // Repeats its keys once before and once after, so that it flows through the ends of the period.
  void Loop(float period);

  bool IsEmpty() const { return keys_.empty(); }
  // Before the first key and after the last, theirs.
  Vec3 At(float time) const;

 private:
  struct Key {
    float time;
    Vec3 value;
    Ease ease;
  };

  Vec3 SpeedAt(std::size_t key) const;

  std::vector<Key> keys_;
};

}  // namespace zarvo::motion
