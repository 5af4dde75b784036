/*
 * Collects the keys, layers, waves, strokes and walks of a gesture and turns them into tracks.
 * Finish leaves the draft as it is and works in a fixed order: keyed or layered tracks first,
 * strokes over them, and the route last, since it samples what came before.
 */
#include "motion/gestures/Draft.h"

#include "models/language/Value.h"

namespace zarvo::motion {

using enum Control;

void Draft::Set(Slot slot, Vec3 value) {
  stance_[slot] = value;
  named_.set(slot.index);
}

void Draft::AddKey(float time, Ease ease, bool slide) {
  // Equal times are refused too.
  if (!keys_.empty() && time <= keys_.back().time)
    throw models::Mistake("keys must be in the order of their times");
  keys_.push_back({time, stance_, ease, slide});
}

void Draft::AddLayer(const Draft& layer) {
  const Gesture keyed = layer.Finish(0, /*loop=*/false);
  for (int slot = 0; slot < Slot::kCount; ++slot) {
    // A layer added later replaces an earlier one's track for the same control.
    if (!keyed.tracks[slot].IsEmpty()) layered_[slot] = keyed.tracks[slot];
  }
}

void Draft::AddWalk(Walk walk) {
  walk.feet = FeetOf(stance_);
  if (!route_) route_.emplace(Place(), walk.feet);
  route_->Add(walk);
}

Gesture Draft::Finish(float length, bool loop) const {
  if (keys_.empty()) throw models::Mistake("there is no key");
  Gesture gesture{.length = length, .loop = loop, .waves = waves_};
  for (const Key& key : keys_) gesture.blows.push_back(key.time);
  for (int slot = 0; slot < Slot::kCount; ++slot) {
    Track& track = gesture.tracks[slot];
    // A layer's track wins over the keys; a control in neither stays without a track.
    track = layered_[slot].IsEmpty() && named_[slot] ? TrackOf(slot) : layered_[slot];
    if (loop) track.Loop(length);
  }
  for (const Side side : kSides) {
    std::vector<Stroke> strokes = strokes_[side];
    if (strokes.empty()) continue;
    // Strokes may be described in any order; equal times keep the order they came in.
    std::ranges::stable_sort(strokes, {}, &Stroke::time);
    gesture[{Spot, side}] = gesture[{Raise, side}] = {};
    AddStrokes(gesture, side, strokes);
  }
  if (route_) AddSteps(gesture);
  return gesture;
}

Track Draft::TrackOf(int slot) const {
  constexpr float kOnTheFloor = 0.01f;
  const bool isFoot = slot % Slot::kPerSide == Slot(Foot).index;
  Track track;
  for (const Key& key : keys_) {
    const Vec3 to = key.stance.values[slot];
    if (isFoot && !key.slide && &key != &keys_.front()) {
      const Key& before = (&key)[-1];
      const Vec3 from = before.stance.values[slot];
      if (from != to && std::max(from.y, to.y) < kOnTheFloor) {
        // A way of 0.3 lifts the foot by 0.09 halfway; from 0.45 on it is 0.12.
        const float height = std::min(0.03f + 0.2f * glm::distance(from, to), 0.12f);
        track.Add(Lerp(before.time, key.time, 0.5f), Lerp(from, to, 0.5f) + Vec3(0, height, 0));
      }
    }
    track.Add(key.time, to, key.ease);
  }
  return track;
}

// Lays the route over all the tracks, frame by frame.
void Draft::AddSteps(Gesture& gesture) const {
  constexpr float kFrame = 1.0f / 80;
  std::array<Track, Slot::kCount> tracks;
  // Runs one frame over, so that the last key is not before the end.
  for (float time = 0; time < gesture.length + kFrame; time += kFrame) {
    Stance stance = stance_;
    gesture.Lay(stance, time);
    route_->Lay(stance, time);
    for (int slot = 0; slot < Slot::kCount; ++slot) tracks[slot].Add(time, stance.values[slot], Ease::Linear);
  }
  gesture.tracks = tracks;
  // The samples already hold the waves, and Lay would add them a second time.
  gesture.waves.clear();
}

}  // namespace zarvo::motion
