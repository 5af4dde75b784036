#pragma once

#include <bitset>
#include <optional>

#include "motion/gestures/Route.h"
#include "motion/gestures/Strokes.h"

namespace zarvo::motion {

// A gesture being described. Each key holds the whole stance as it has been set so far.
class Draft {
 public:
  explicit Draft(const Stance& start) : stance_(start) {}

  const Stance& Current() const { return stance_; }
  void Set(Slot slot, Vec3 value);
  // A foot that has moved along the floor since the key before takes a step, unless it is to `slide`.
  void AddKey(float time, Ease ease, bool slide);
  // The controls that the layer names follow its keys and not these.
  void AddLayer(const Draft& layer);
  void AddWave(const Gesture::Wave& wave) { waves_.push_back(wave); }
  void AddStroke(Side side, const Stroke& stroke) { strokes_[side].push_back(stroke); }
  // It ends with the feet as they stand now.
  void AddWalk(Walk walk);

  // It has tracks for the controls that were named.
  Gesture Finish(float length, bool loop) const;

 private:
  struct Key {
    float time;
    Stance stance;
    Ease ease;
    bool slide;
  };

  Track TrackOf(int slot) const;
  void AddSteps(Gesture& gesture) const;

  Stance stance_;
  std::bitset<Slot::kCount> named_;
  std::vector<Key> keys_;
  std::array<Track, Slot::kCount> layered_;
  std::vector<Gesture::Wave> waves_;
  Pair<std::vector<Stroke>> strokes_;
  std::optional<Route> route_;
};

}  // namespace zarvo::motion
