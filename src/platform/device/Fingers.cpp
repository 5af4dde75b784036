/*
 * Queues finger changes as they are reported and applies them once a frame, holding back those
 * that would hide an earlier phase.
 */
#include "platform/device/Fingers.h"

namespace zarvo {

void Fingers::Report(int id, TouchPhase phase, Vec2 position) { waiting_.push_back({id, phase, position}); }

void Fingers::CancelAll() {
  waiting_.clear();
  for (const Touch& touch : touches_) Report(touch.id, TouchPhase::Canceled);
}

void Fingers::BeginFrame(Vec2 screenSize) {
  // Lifted fingers were visible for one frame. They go before changes are applied, so that the
  // same id can begin anew.
  std::erase_if(touches_, [](const Touch& touch) { return !touch.IsDown(); });
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = {};
  }

  auto kept = waiting_.begin();
  for (const Change& change : waiting_) {
    // A change also waits behind an earlier one of its finger, which keeps their order. The
    // waiting ones are packed at the front of the same vector.
    const bool behindAnother = std::ranges::find(waiting_.begin(), kept, change.id, &Change::id) != kept;
    if (behindAnother || !Apply(change, screenSize)) *kept++ = change;
  }
  waiting_.erase(kept, waiting_.end());
}

bool Fingers::Apply(const Change& change, Vec2 screenSize) {
  const Vec2 position = change.position * screenSize;
  const auto touch = std::ranges::find(touches_, change.id, &Touch::id);
  if (touch == touches_.end()) {
    if (change.phase == TouchPhase::Began) touches_.push_back({.id = change.id, .position = position});
    // Changes for a finger that is not down are used up without effect.
    return true;
  }

  const bool lifts = change.phase == TouchPhase::Ended || change.phase == TouchPhase::Canceled;
  const bool movesOn = !lifts && touch->phase == TouchPhase::Moved;
  // Began and Ended reported together take two frames, but several moves merge into one and their
  // deltas add up.
  if (touch->phase != TouchPhase::Stationary && !movesOn) return false;

  if (lifts) {
    touch->phase = change.phase;
  } else if (position != touch->position) {
    touch->phase = TouchPhase::Moved;
    touch->delta += position - touch->position;
    touch->position = position;
  }
  return true;
}

}  // namespace zarvo
