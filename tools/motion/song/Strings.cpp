/*
 * Turns the notes of guitar and bass into movements of both hands. GuitarEvents merges lead and
 * rhythm into one sequence for a single player; PlayGuitar and PlayBass then key the right hand
 * themselves and leave the left to Fret, giving it a function that places a pitch on the neck. The
 * events must be in order of time and hold at least one pitch each. Movements shrink with the gaps
 * between notes, so that the keys of one note do not run into those of the next.
 */
#include "motion/song/Playing.h"

namespace zarvo::motion {
namespace {

using enum Control;
using music::Event;

constexpr float kLongGap = 2;

// With `i + 1` this gives the gap after event `i`. The ends of the sequence count as long gaps, so
// the first and last notes get full movements.
float GapBefore(const std::vector<Event>& events, std::size_t i) {
  return i > 0 && i < events.size() ? static_cast<float>(events[i].time - events[i - 1].time) : kLongGap;
}

// The left hand arrives just before each note, and slides into those that glide. `place` gives the
// fraction of the neck for an event.
template <class PlaceOf>
void Fret(Gesture& gesture, const std::vector<Event>& events, PlaceOf place) {
  Track &spot = gesture[{Spot, Side::Left}], &finger = gesture[{Finger, Side::Left}];
  for (std::size_t i = 0; i < events.size(); ++i) {
    const Event& event = events[i];
    const auto time = static_cast<float>(event.time), length = static_cast<float>(event.length);
    const float gap = GapBefore(events, i), along = std::clamp(place(event), 0.04f, 1.0f);
    const float arrival = time + (event.slide ? std::min(length / 2, 0.12f) : 0);
    // The hand leaves its old place at most 0.16 seconds before the note. After a gap of 0.1 it
    // leaves 0.07 before.
    spot.HoldUntil(time - std::min(gap * 0.7f, 0.16f));
    spot.Add(arrival, {along, 0, 0});
    finger.HoldUntil(time - std::min(gap / 2, 0.08f));
    finger.Add(time, event.pitches.size() == 1 && event.pitches.front() % 2 ? 0.3f : 0);
    if (event.bend) spot.Add(time + std::min(length / 2, 0.15f), {along, 0.022f, 0});

    // A long single note gets vibrato.
    constexpr float kShake = 0.09f;
    // Only a note of more than 0.45 seconds shakes: one of 0.7 gets keys at 0.25, 0.34 and 0.43.
    // Stopping 0.2 before the next onset leaves the hand free for its next move, which begins at
    // most 0.16 ahead.
    const float end = time + std::min(length, GapBefore(events, i + 1)) - 0.2f;
    for (float at = time + 0.25f, way = 1; event.pitches.size() == 1 && at < end; at += kShake, way = -way)
      spot.Add(at, {along + way * 0.015f, 0.008f + way * 0.007f, 0});
  }
}

// How far the pick swings to either side of the strings.
float SwingOf(const Event& event) {
  // The order of the tests matters: an accent widens the swing only of an open chord.
  if (event.pitches.size() == 1) return 0.028f;
  if (event.stroke != music::Stroke::Open) return 0.04f;
  return event.accent ? 0.15f : 0.05f + 0.055f * event.force;
}

}  // namespace

std::vector<Event> GuitarEvents(const music::Score& score) {
  std::vector<Event> events = score.Events(music::Part::Lead);
  // The lead has precedence by whole bars: a single lead note in a bar silences the rhythm guitar
  // there.
  std::vector<bool> hasLead(score.bars.size());
  for (const Event& event : events) hasLead[event.bar] = true;
  for (const Event& event : score.Events(music::Part::Guitar)) {
    if (!hasLead[event.bar]) events.push_back(event);
  }
  std::ranges::stable_sort(events, {}, &Event::time);
  // Onsets less than 0.02 seconds apart are one stroke, and the first event stays. This compares
  // neighbours, so the events must be sorted by now.
  const auto together =
      std::ranges::unique(events, [](const Event& a, const Event& b) { return b.time - a.time < 0.02; });
  events.erase(together.begin(), together.end());
  return events;
}

// The pick crosses the strings on each onset: downwards, or on its way back up when the notes are quick.
Gesture PlayGuitar(const std::vector<Event>& events) {
  constexpr float kQuick = 0.27f, kHalfStroke = 0.075f;
  Gesture gesture;
  Track& pick = gesture[{Spot, Side::Right}];
  float way = 1;
  for (std::size_t i = 0; i < events.size(); ++i) {
    const Event& event = events[i];
    const auto time = static_cast<float>(event.time);
    const float before = GapBefore(events, i), after = GapBefore(events, i + 1);
    // An upstroke needs a downstroke before it, a short gap, and a place off the beat. Anything
    // else is played downwards, so two upstrokes never follow each other.
    const bool back = way < 0 && before < kQuick && event.pulse > music::Pulse::Beat;
    // Quick notes get smaller swings: a gap of 0.1 gives 0.67 of the full width, and from about
    // 0.2 it is whole.
    const float swing = SwingOf(event) * std::min(0.35f + std::min(before, after) * 3.2f, 1.0f);
    way = back ? 1 : -1;
    if (before > 0.6f) pick.HoldUntil(time - 0.4f);
    // The pick starts on one side, is at the strings on the onset and ends on the other side.
    // Winding up takes at most half of a gap and following through at most 0.3 of it, so the two
    // never overlap.
    pick.Add(time - std::min(kHalfStroke, before * (back ? 0.5f : 0.3f)), {0, -way * swing, swing * 0.3f});
    pick.Add(time, Vec3());
    pick.Add(time + std::min(kHalfStroke, after * 0.3f), {0, way * swing, swing * 0.3f});
    // The hand swings out further until 0.2 after this note and rests until 0.4 before the next,
    // which is why both tests ask for a gap of more than 0.6.
    if (after > 0.6f) pick.Add(time + 0.2f, {swing * 0.3f, way * swing * 1.15f, swing * 0.6f});
    gesture.blows.push_back(time);
  }
  // The fret comes from the lowest string that has the note, or from the high ones for a melody.
  Fret(gesture, events, [](const Event& event) {
    const int pitch = event.pitches.front();
    // A single 59 lies at 0.2 of the neck and a 73 at 0.7. Otherwise 45 lies at about 0.35 and 52
    // at about 0.47. Fret clamps what falls off the neck.
    if (event.pitches.size() == 1 && pitch >= 59) return 0.2f + static_cast<float>(pitch - 59) / 28;
    return 0.06f + static_cast<float>(pitch < 52 ? pitch - 40 : pitch - 45) / 17;
  });
  return gesture;
}

// The first finger and the others pluck in turn.
Gesture PlayBass(const std::vector<Event>& events) {
  Gesture gesture;
  Track &hand = gesture[{Spot, Side::Right}], &fist = gesture[{Fist, Side::Right}],
        &finger = gesture[{Finger, Side::Right}];
  for (std::size_t i = 0; i < events.size(); ++i) {
    const auto time = static_cast<float>(events[i].time);
    const float windUp = time - std::min(GapBefore(events, i) * 0.45f, 0.09f);
    // The lift is whole from a gap of 0.2 seconds and half as high at 0.1.
    const float lift = (events[i].accent ? 0.07f : 0.035f) * std::min(GapBefore(events, i) * 5, 1.0f);
    for (Track* track : {&hand, &fist, &finger}) track->HoldUntil(windUp - 0.2f);
    hand.Add(windUp, {0, -0.015f, lift});
    fist.Add(windUp, 0.08f);
    finger.Add(windUp, 0.0f);
    hand.Add(time, {0, 0.01f, 0}, Ease::In);
    // Even and odd events take opposite poses of fist and finger, which makes the plucking
    // alternate.
    fist.Add(time, i % 2 ? 0.5f : 0.1f, Ease::In);
    finger.Add(time, i % 2 ? 0.4f : -0.45f, Ease::In);
    gesture.blows.push_back(time);
  }
  Fret(gesture, events, [](const Event& event) {
    const int pitch = event.pitches.front();
    // Both 33 and 38 come out at 0.35, the same place on different strings.
    return 0.1f + static_cast<float>(pitch < 38 ? pitch - 28 : pitch - 33) / 20;
  });
  return gesture;
}

}  // namespace zarvo::motion
