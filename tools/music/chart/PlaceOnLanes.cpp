/*
 * Gives each pick a lane, in order of time and without looking ahead. A pick has a wished place
 * between 0 on the left and 1 on the right, from the kind of drum or the height of the note.
 * BestLane weighs the open lanes against that wish and against the notes before, and skips the
 * half whose thumb is still busy. Place then records when the thumb is free again, so the picks
 * must come sorted.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "music/chart/Picks.h"

namespace zarvo::music {
namespace {

// Wider than the slack in the choice of events, so that a gap that just passed there is not
// refused here.
constexpr double kSlack = 2e-3;
constexpr double kQuickRepeat = 0.27;

int BarInSection(const Score& score, const Event& event) {
  return event.bar - score.SectionOf(event).firstBar;
}

// Where on the board a drum lies, from 0 on the left to 1 on the right. Kick and snare shift a little in
// every second bar.
double PlaceOfDrum(const Score& score, const Event& hit) {
  const bool isShifted = BarInSection(score, hit) % 2 == 1;
  switch (hit.AsDrum()) {
    case Drum::Kick:
      // A kick off the beat lies far left. One on the half bar is at 0.4 and others at 0.24, and
      // the two change places in a shifted bar.
      return hit.pulse > Pulse::Beat ? 0.1 : (hit.pulse == Pulse::HalfBar) != isShifted ? 0.4 : 0.24;
    case Drum::Snare:
    case Drum::Clap:
    case Drum::Rim:
      return (hit.pulse == Pulse::Beat) != isShifted ? 0.76 : 0.6;
    case Drum::Crash:
    case Drum::HighTom:
      return 0.9;
    case Drum::FloorTom:
      return 0.1;
    default:
      return hit.pulse == Pulse::Eighth ? 0.6 : 0.4;
  }
}

// The share of its part's notes in the section that lie under the note, so that low notes are on the
// left and every lane has its turn.
double PlaceOfNote(const Score& score, const Pick& pick) {
  const Section& section = score.SectionOf(*pick.event);
  double under = 0, all = 0;
  for (const Event& event : score.Events(pick.part)) {
    if (&score.SectionOf(event) != &section) continue;
    const int rise = pick.event->pitches.front() - event.pitches.front();
    // Notes of equal height count half. Among pitches 40, 45, 45 and 52 a 45 has 1 + 0.5 + 0.5
    // under it, so its place is 0.5. The note counts itself, so `all` is never zero.
    under += rise > 0 ? 1 : rise == 0 ? 0.5 : 0;
    ++all;
  }
  return under / all;
}

int Sign(int value) { return (value > 0) - (value < 0); }

int Rise(const Event& glide) {
  // Reads the event before this one in the part's vector, so a glide that is not a bend must not
  // be the first there. Equal pitches give 0, which the callers take as a step to the right.
  return glide.bend ? 1 : Sign(glide.pitches.front() - (&glide)[-1].pitches.front());
}

bool IsOpenBeside(Layout open, int lane, int direction) {
  const int next = lane + direction;
  // Below zero is tested first because -1 / kHalfWidth is 0 and would pass for the left half.
  return next >= 0 && next / kHalfWidth == lane / kHalfWidth && open[next];
}

class Placer {
 public:
  Placer(const Score& score, const Chart& chart, const Style& style)
      : score_(score), chart_(chart), style_(style) {}

  std::optional<ChartNote> Place(const Pick& pick) {
    const bool isChain = pick.kind == Pick::Kind::Hold || pick.kind == Pick::Kind::Drag;
    const Layout open = isChain ? SteadyLanes(chart_, pick.Time()) : chart_.LayoutAt(pick.Time());
    const std::optional<int> lane = BestLane(pick, open);
    if (!lane) return std::nullopt;

    ChartNote note{.time = pick.Time(), .lane = *lane, .stem = StemOf(pick.part), .end = pick.end};
    double rest = style_.thumbGap;
    if (isChain) {
      note.kind = NoteKind::Chain;
      rest = std::max(rest, kAfterChain);
    } else if (pick.kind == Pick::Kind::Swipe) {
      // A swipe goes towards the middle of its half, where it cannot stray onto the other.
      const int column = *lane % kHalfWidth;
      // The outer left column swipes right and the inner column of the left half swipes left. The
      // middle one changes direction every four bars.
      const bool goesLeft = column == 2 || (column == 1 && BarInSection(score_, *pick.event) % 8 < 4);
      note.kind = goesLeft ? NoteKind::SwipeLeft : NoteKind::SwipeRight;
      rest = kAfterSwipe;
    }
    int at = *lane;
    for (const Event* glide : pick.steps) {
      const int direction = Rise(*glide) < 0 ? -1 : 1;
      // Follows the pitch if the lane beside is open in the same half, and otherwise steps the
      // other way: a rise from lane 2 goes to lane 1.
      at += IsOpenBeside(open, at, direction) ? direction : -direction;
      note.steps.push_back({glide->time, at});
    }
    freeAt_[*lane / kHalfWidth] = pick.end + rest - kSlack;
    before_ = {&pick, at};
    // Drums leave the tune alone, so a hit between two notes does not break its line. Both records
    // point into the caller's picks.
    if (pick.part != Part::Drums) last_ = before_;
    return note;
  }

 private:
  struct Placed {
    const Pick* pick = nullptr;
    int lane = 0;
  };

  std::optional<int> BestLane(const Pick& pick, Layout open) const {
    const double place =
        pick.part == Part::Drums ? PlaceOfDrum(score_, *pick.event) : PlaceOfNote(score_, pick);
    const bool continuesTune =
        last_.pick && last_.pick->part == pick.part && last_.pick->event->bar == pick.event->bar;
    // One note played again and again is drummed with both thumbs.
    const bool isRepeat = before_.pick && before_.pick->event->pitches == pick.event->pitches &&
                          pick.Time() - before_.pick->Time() < kQuickRepeat;
    std::optional<int> best;
    double lowestCost = 0;
    for (int lane = 0, rank = 0; lane < kLaneCount; ++lane) {
      if (!open[lane]) continue;
      // With four lanes open, a place of 0.76 aims at 3.04. The last two lanes have their middles
      // at 2.5 and 3.5 and cost 0.54 and 0.46, so the last wins. The rank must rise before a busy
      // half is skipped, or the lanes after it would seem further left.
      double cost = std::abs(rank++ + 0.5 - place * open.count());
      if (pick.Time() < freeAt_[lane / kHalfWidth]) continue;
      if (isRepeat) {
        // Dearer than any distance, so the other thumb takes over if it is free, yet the same one
        // may still play if not.
        if (lane / kHalfWidth == before_.lane / kHalfWidth) cost += kLaneCount;
      } else if (continuesTune) {
        const int rise = Sign(pick.event->pitches.front() - last_.pick->event->pitches.front());
        // When the tune rises, a lane to the right adds nothing, the same lane 1.1 and one to the
        // left 2.2.
        cost += 1.1 * std::abs(Sign(lane - last_.lane) - rise);
      }
      if (!pick.steps.empty() && !IsOpenBeside(open, lane, Rise(*pick.steps.front()) < 0 ? -1 : 1)) cost += 3;
      if (!best || cost < lowestCost) {
        best = lane;
        lowestCost = cost;
      }
    }
    return best;
  }

  const Score& score_;
  const Chart& chart_;
  const Style& style_;
  double freeAt_[2] = {};  // by half
  Placed before_;
  Placed last_;  // of the tune
};

}  // namespace

std::vector<ChartNote> PlaceOnLanes(const std::vector<Pick>& picks, const Score& score, const Chart& chart,
                                    const Style& style) {
  Placer placer(score, chart, style);
  std::vector<ChartNote> notes;
  for (const Pick& pick : picks) {
    if (std::optional<ChartNote> note = placer.Place(pick)) notes.push_back(std::move(*note));
  }
  return notes;
}

}  // namespace zarvo::music
