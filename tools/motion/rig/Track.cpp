/*
 * Keeps a curve as keys in rising time and reads values off it. Add and Loop leave neighbouring
 * keys about a millisecond apart or more, which lets At find its pair by binary search and divide
 * by the time between them. At needs at least one key.
 */
#include "motion/rig/Track.h"

#include <utility>

namespace zarvo::motion {

void Track::Add(float time, Vec3 value, Ease ease) {
  constexpr float kSameTime = 1e-3f;
  while (!keys_.empty() && keys_.back().time > time - kSameTime) keys_.pop_back();
  keys_.push_back({time, value, ease});
}

// The repeated value makes the next move start at `time` instead of spreading back to the last
// key.
void Track::HoldUntil(float time) {
  if (!keys_.empty() && time > keys_.back().time + 0.01f) Add(time, keys_.back().value);
}

void Track::Loop(float period) {
  // The keys are taken out first because Add fills the same vector. Where one lap's end meets the
  // next one's start, the start key wins, its ease included.
  const std::vector<Key> lap = std::exchange(keys_, {});
  for (const float start : {-period, 0.0f, period}) {
    for (const Key& key : lap) Add(start + key.time, key.value, key.ease);
  }
}

Vec3 Track::At(float time) const {
  const auto next =
      static_cast<std::size_t>(std::ranges::upper_bound(keys_, time, {}, &Key::time) - keys_.begin());
  if (next == 0) return keys_.front().value;
  if (next == keys_.size()) return keys_.back().value;

  const Key &from = keys_[next - 1], &to = keys_[next];
  if (from.value == to.value) return to.value;
  const float span = to.time - from.time, t = (time - from.time) / span, rest = 1 - t;
  switch (to.ease) {
    case Ease::In:
      return Lerp(from.value, to.value, t * t);
    case Ease::Out:
      return Lerp(from.value, to.value, 1 - rest * rest);
    case Ease::Linear:
      return Lerp(from.value, to.value, t);
    case Ease::Flow:
      break;
  }
  // A cubic Hermite curve: `t * rest` is zero at both keys, so the speeds bend the way between
  // them but never move the keys.
  return Lerp(from.value, to.value, t * t * (3 - 2 * t)) +
         (SpeedAt(next - 1) * rest - SpeedAt(next) * t) * (t * rest * span);
}

// The harmonic mean of the slopes on both sides, which is what keeps the curve between its keys.
Vec3 Track::SpeedAt(std::size_t key) const {
  if (key == 0 || key + 1 == keys_.size()) return {};
  const auto slope = [this](std::size_t to) {
    return (keys_[to].value - keys_[to - 1].value) / (keys_[to].time - keys_[to - 1].time);
  };
  const Vec3 before = slope(key), after = slope(key + 1);
  Vec3 speed;
  for (int axis = 0; axis < 3; ++axis) {
    const float product = before[axis] * after[axis];
    // Slopes of 1 and 3 give 1.5, not 2. A positive product also means that the sum is not zero.
    if (product > 0) speed[axis] = 2 * product / (before[axis] + after[axis]);
  }
  return speed;
}

}  // namespace zarvo::motion
