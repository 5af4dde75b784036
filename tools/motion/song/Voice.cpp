/*
 * Picks the notes a member sings and turns them into the movement of his face and body. SungEvents
 * makes the list, which Mouth turns into keys for the jaw and Strain into a curve of effort that
 * Lay later applies to a stance at a given time. Mouth and Strain expect the events in order of
 * time, since both look at the next onset to decide whether there is a rest.
 */
#include "motion/song/Playing.h"

namespace zarvo::motion {
namespace {

using enum Control;
using music::Event;

float OpeningOf(char vowel) {
  constexpr std::string_view kVowels = "aeiou";
  constexpr float kOpenings[] = {1, 0.7f, 0.45f, 0.8f, 0.45f};
  return kVowels.find(vowel) != kVowels.npos ? kOpenings[kVowels.find(vowel)] : 0.8f;
}

// Finds the next event by address, so `event` must be a reference into `events` and not a copy.
// After the last one a long rest is assumed.
double NextOnset(const std::vector<Event>& events, const Event& event) {
  return &event != &events.back() ? (&event)[1].time : event.End() + 10;
}

}  // namespace

std::vector<Event> SungEvents(const music::Score& score, Member member) {
  using enum music::Part;
  if (member == score.singer) return score.Events(Voice);
  if (member == Member::Doral) return {};
  std::vector<Event> events = score.Events(Harmony);
  std::vector<bool> hasHarmony(score.bars.size());
  // A choir note is sung only in a bar without harmony, and only if its section names no other
  // sound for the choir.
  for (const Event& event : events) hasHarmony[event.bar] = true;
  for (const Event& event : score.Events(Choir)) {
    const std::string& sound = score.SectionOf(event).sounds[static_cast<int>(Choir)];
    if (!hasHarmony[event.bar] && (sound.empty() || sound == "choir")) events.push_back(event);
  }
  std::ranges::stable_sort(events, {}, &Event::time);
  return events;
}

Gesture Mouth(const std::vector<Event>& sung) {
  Gesture gesture;
  Track& jaw = gesture[Jaw];
  jaw.Add(-1, 0.0f);
  for (const Event& event : sung) {
    const auto time = static_cast<float>(event.time);
    // A note that overlaps the next one is cut at that onset, so the jaw's keys stay in order.
    const auto end = static_cast<float>(std::min(event.End(), NextOnset(sung, event)));
    const std::string_view syllable = event.syllable.empty() ? "a" : std::string_view(event.syllable);
    const float size = 0.6f + 0.45f * event.force;
    // The lips meet for a "b" or an "m", and come near for any other new syllable.
    if (!event.slide) {
      // A note that slides carries on the syllable before it, so the mouth does not close in
      // between.
      jaw.HoldUntil(time - 0.08f);
      jaw.Add(time - 0.025f, syllable.find_first_of("bm") == 0 ? 0 : 0.15f);
    }
    const float open = std::min(time + 0.05f, end);
    // Shaped by the first vowel, or by the last letter if there is none: "love" opens with "o" and
    // ends on "e". The syllable is never empty here.
    jaw.Add(open, size * OpeningOf(syllable[std::min(syllable.find_first_of("aeiou"), syllable.size() - 1)]));
    if (end - 0.09f > open) jaw.Add(end - 0.09f, size * 0.9f * OpeningOf(syllable.back()));
    if (NextOnset(sung, event) - end > 0.15) jaw.Add(end + 0.05f, 0.0f);
  }
  return gesture;
}

Strain::Strain(const std::vector<Event>& sung) {
  effort_.Add(-1, 0.0f);
  // There is no lowest or highest note to look for in an empty list.
  if (sung.empty()) return;
  const auto [lowest, highest] =
      std::ranges::minmax(sung, {}, [](const Event& event) { return event.pitches.back(); });
  // At least 1, so that a song on a single pitch does not divide by zero.
  const auto range = static_cast<float>(std::max(highest.pitches.back() - lowest.pitches.back(), 1));
  for (const Event& event : sung) {
    const auto time = static_cast<float>(event.time), length = static_cast<float>(event.length);
    const float height = static_cast<float>(event.pitches.back() - lowest.pitches.back()) / range;
    effort_.HoldUntil(time - 0.25f);
    // The highest note counts 0.5 before its length adds anything, the lowest 0.1.
    effort_.Add(time + std::min(length * 0.6f, 0.45f),
                0.1f + 0.4f * height + 0.5f * Smooth(0.3f, 1.1f, length));
    // Relaxing ends 0.3 after the note and the next effort starts 0.25 before its onset, so a
    // shorter rest has no room for both.
    if (NextOnset(sung, event) - event.End() < 0.6) continue;
    effort_.HoldUntil(time + length - 0.1f);
    effort_.Add(time + length + 0.3f, 0.0f);
  }
}

void Strain::Lay(Stance& stance, float time) const {
  const float effort = effort_.At(time).x;
  stance[Head].x = Lerp(stance[Head].x, -20.0f, effort * 0.75f);
  // Squared, so that the lean shows mainly at great effort: 1.75 at half of it, 7 at the whole.
  stance[Lean].x -= 7 * effort * effort;
  stance[Eyes] *= 1 - 0.85f * Smooth(0.6f, 0.85f, effort);
  stance[Brows] += Vec3(effort);
  stance[Frown] -= Vec3(effort * 0.8f);
}

}  // namespace zarvo::motion
