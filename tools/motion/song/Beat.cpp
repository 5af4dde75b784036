/*
 * Lays a song's bars out as a linear track from seconds to beats, so that reading between two keys
 * gives the fraction of a beat. The score needs at least one bar.
 */
#include "motion/song/Beat.h"

namespace zarvo::motion {

Beat::Beat(const music::Score& score) {
  constexpr double kSlowest = 0.9;  // seconds; a slower beat is felt in its parts
  float count = 0;
  for (const music::Bar& bar : score.bars) {
    // In an odd meter the last beat is a short one.
    const double beat = bar.beat > kSlowest ? bar.beat / 2 : bar.beat;
    // The slack stops rounding from adding a beat on the next bar line. A bar of 1.75 s with beats
    // of 0.5 s gets four, the last lasting 0.25 s.
    for (double since = 0; since < bar.length - 1e-3; since += beat)
      count_.Add(static_cast<float>(bar.time + since), count++, Ease::Linear);
  }
  const music::Bar& last = score.bars.back();
  const double end = last.time + last.length;
  count_.Add(static_cast<float>(end), count, Ease::Linear);
  count_.Add(static_cast<float>(score.Length()),
             count + static_cast<float>((score.Length() - end) / last.beat), Ease::Linear);

  using enum music::Part;
  for (const music::Part part : {Drums, Bass, Guitar, Lead}) {
    if (!score.Events(part).empty())
      lastHit_ = std::max(lastHit_, static_cast<float>(score.Events(part).back().time));
  }
}

Span SpanOf(const music::Section& section) {
  return {static_cast<float>(section.time), static_cast<float>(section.time + section.length)};
}

bool Sounds(const music::Score& score, music::Part part, Span span) {
  constexpr double kEarly = 0.01;
  return std::ranges::any_of(score.Events(part), [&span](const music::Event& event) {
    // Both ends shift alike, so an onset just ahead of a boundary belongs to the later span alone.
    return event.time > span.start - kEarly && event.time < span.end - kEarly;
  });
}

}  // namespace zarvo::motion
