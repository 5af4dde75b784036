/*
 * Ranks the events of one bar by how much a player would want to play them. CandidatesIn finds the
 * followed part, rates each event by Worth, adds a standing for its part and sorts the best first.
 * The candidates point at the score's own events, so the score must outlive them unchanged.
 */
#include "music/chart/Candidates.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace zarvo::music {
namespace {

// Stands in for the filling worth, which is at most 0, so the followed part starts at least 3
// ahead.
constexpr double kFollowedWorth = 3;

// The parts that wear a colour, with their worth as a filling.
constexpr std::pair<Part, double> kPlayable[] = {
    {Part::Lead, -0.5}, {Part::Voice, -1.2}, {Part::Guitar, -1.8}, {Part::Bass, -1.6}, {Part::Drums, 0}};

// A binary search, so the part's events must be in order of bar. A bar without events gives an
// empty span.
std::span<const Event> EventsIn(const Score& score, Part part, int bar) {
  return std::ranges::equal_range(score.Events(part), bar, {}, &Event::bar);
}

Part FollowedIn(const Score& score, int bar) {
  const Section& section = score.sections[score.bars[bar].section];
  if (!section.follow.empty()) {
    // Shares the section evenly among the listed parts: with 2 parts over 8 bars, the first is
    // followed in bars 0 to 3 and the second in bars 4 to 7.
    return section.follow[(bar - section.firstBar) * section.follow.size() / section.barCount];
  }
  // Without a list, the first part in the order of kPlayable that has an event in this bar is
  // followed.
  for (const auto& [part, worth] : kPlayable) {
    if (!EventsIn(score, part, bar).empty()) return part;
  }
  return Part::Drums;
}

double DrumWorth(Drum drum) {
  switch (drum) {
    case Drum::Crash:
      return 1.5;
    case Drum::HighTom:
    case Drum::MidTom:
    case Drum::FloorTom:
      return 1.0;
    case Drum::Snare:
      return 1.1;
    case Drum::Kick:
    case Drum::Clap:
    case Drum::Rim:
      return 0.7;
    default:
      return -1.2;
  }
}

// `before` is the previous event of the same part in this bar. It is null for the first one, which
// then counts as a new pitch.
double Worth(const Event& event, const Event* before, Part part, double beat, const Style& style) {
  const double worth = style.pulseWorth[static_cast<int>(event.pulse)] + (event.accent ? 0.8 : 0) -
                       (event.force < 0.5f ? 2.5 : 0);
  if (part == Part::Drums) return worth + DrumWorth(event.AsDrum());
  const bool isNewPitch = !before || before->pitches != event.pitches;
  // Length counts in beats, up to 3. An open note of half a beat on a new pitch gains 0.45 + 0.5 =
  // 0.95, and one of 4 beats gains 2.7 + 0.5 = 3.2.
  return worth + 0.9 * std::min(event.length / beat, 3.0) + (isNewPitch ? 0.5 : 0) -
         (event.stroke == Stroke::Open ? 0 : 0.6);
}

}  // namespace

std::vector<Candidate> CandidatesIn(const Score& score, int bar, const Style& style) {
  const Part followed = FollowedIn(score, bar);
  const double beat = score.bars[bar].beat;
  // Tells whether the followed part plays less than 0.9 of a beat away, so an event a full beat
  // off does not count. Only this bar is searched.
  const auto isBusy = [&](double time) {
    return std::ranges::any_of(EventsIn(score, followed, bar),
                               [&](const Event& event) { return std::abs(event.time - time) < 0.9 * beat; });
  };

  std::vector<Candidate> candidates;
  for (const auto& [part, fillWorth] : kPlayable) {
    const Event* before = nullptr;
    for (const Event& event : EventsIn(score, part, bar)) {
      if (part == Part::Drums && event.AsDrum() == Drum::Sticks) continue;
      const double standing =
          part == followed ? kFollowedWorth : fillWorth - (isBusy(event.time) ? style.strayCost : 0);
      // Rounding lets equal events tie, so that a returning bar is picked alike.
      const double worth = std::round(64 * (Worth(event, before, part, beat, style) + standing));
      // The stored worth is in 64ths: 3.5 becomes 224.
      candidates.push_back({&event, part, part == followed, worth});
      before = &event;
    }
  }
  // Being stable, the sort leaves ties in the order of kPlayable, and within a part in the order
  // of the score.
  std::ranges::stable_sort(candidates, std::greater(), &Candidate::worth);
  return candidates;
}

}  // namespace zarvo::music
