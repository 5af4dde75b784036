/*
 * Picks events greedily, bar by bar. A bar is given a number of notes, and its candidates are
 * tried in turn, each in its richest form first, until that number is used up. A form is taken if
 * it keeps clear of the folds and of the picks already made, so an earlier choice is never taken
 * back. Within a bar the picks need not come in order of time, which is why they are sorted at the
 * end.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "music/chart/Candidates.h"
#include "music/chart/Picks.h"

namespace zarvo::music {
namespace {

constexpr double kEarliestNote = 1.5;
constexpr double kLongestChain = 4.5;
constexpr double kShortestChain = 0.5;
constexpr double kBeforeFold = 0.4, kAfterFold = 0.55;
constexpr double kSlack = 1e-3;
constexpr double kEnergyShare[] = {0.8, 1.0, 1.1};
// How many of the latest picks a new one is compared with.
constexpr std::size_t kLookBack = 32;

bool IsChain(const Pick& pick) { return pick.kind == Pick::Kind::Hold || pick.kind == Pick::Kind::Drag; }

class Picker {
 public:
  Picker(const Score& score, const Chart& chart, const Style& style)
      : score_(score), chart_(chart), style_(style) {}

  std::vector<Pick> PickAll(double density) {
    for (const Section& section : score_.sections) {
      // With 2.3 notes a bar, four bars get 2, 3, 2 and 2, nine in all, where rounding each alone
      // would give eight.
      const double perBar =
          density * kEnergyShare[static_cast<int>(section.energy)] * section.length / section.barCount;
      for (int i = 0; i < section.barCount; ++i) {
        // The fractions of a note are spread alike over every four bars.
        const long count = std::lround(perBar * (i % 4 + 1)) - std::lround(perBar * (i % 4));
        // A permit for one swipe. It waits until a swipe is taken, but unused ones do not add up.
        if (style_.barsPerSwipe > 0 && i % style_.barsPerSwipe == 0) maySwipe_ = true;
        PickBar(section.firstBar + i, count);
      }
    }
    // Picks at the same time keep the order in which they were chosen, so the one that was joined
    // gets its lane before the doubled drum.
    std::ranges::stable_sort(picks_, {}, &Pick::Time);
    return std::move(picks_);
  }

 private:
  void PickBar(int bar, long count) {
    for (const Candidate& candidate : CandidatesIn(score_, bar, style_)) {
      if (count <= 0) return;
      const Pick tap{.event = candidate.event, .part = candidate.part, .end = candidate.event->time};
      // The double comes after the plain tap because it is needed only where the tap does not fit,
      // such as on top of a note of another part.
      for (const std::optional<Pick>& pick : {AsDrag(tap, candidate), AsHold(tap, candidate),
                                              AsSwipe(tap, candidate), std::optional(tap), AsDouble(tap)}) {
        if (!pick || !Fits(*pick)) continue;
        if (pick->kind == Pick::Kind::Swipe) maySwipe_ = false;
        picks_.push_back(*pick);
        // A drag pays for its steps too. With 3 notes left, one with three steps leaves -1, hence
        // the test for <= 0 above.
        count -= 1 + pick->steps.size();
        break;
      }
    }
  }

  // The thumb lifts before the sound ends, to be ready for the next note.
  double LiftTime(const Event& first, const Event& last) const {
    // A sound from 10 to 16 s with a gap of 0.5 s, if that is the larger, would lift at 15.5, the
    // longest chain cuts this to 14.5, and a fold at 14 to 13.6.
    const double lift = std::min(last.End() - std::max(kAfterChain, style_.gap), first.time + kLongestChain);
    const auto fold = std::ranges::upper_bound(chart_.folds, first.time, {}, &Fold::time);
    return fold == chart_.folds.end() ? lift : std::min(lift, fold->time - kBeforeFold);
  }

  std::optional<Pick> AsHold(Pick pick, const Candidate& candidate) const {
    const Event& event = *pick.event;
    if (!candidate.isFollowed || pick.part == Part::Drums || event.length < style_.shortestHold)
      return std::nullopt;
    pick.kind = Pick::Kind::Hold;
    pick.end = LiftTime(event, event);
    return pick.end - event.time >= 0.8 * kShortestChain ? std::optional(pick) : std::nullopt;
  }

  std::optional<Pick> AsDrag(Pick pick, const Candidate& candidate) const {
    if (!candidate.isFollowed || style_.shortestStep == 0) return std::nullopt;
    if (SteadyLanes(chart_, pick.Time()) == kTwoLanes) return std::nullopt;
    const std::vector<Event>& events = score_.Events(pick.part);
    // Slid notes follow each other in the part's vector, so the pointer can walk along them. The
    // event must therefore lie in that vector and not be a copy.
    const Event* last = pick.event;
    while (last != &events.back() && last[1].slide) ++last;
    pick.kind = Pick::Kind::Drag;
    pick.end = LiftTime(*pick.event, *last);

    // A note that is bent or slid into steps aside at once.
    if (pick.event->bend || pick.event->slide) pick.steps.push_back(pick.event);
    double stood = pick.Time();
    for (const Event* glide = pick.event + 1; glide <= last; ++glide) {
      // A glide too soon after the last step, or too close to the end, is passed over. With a
      // shortest step of 0.25 s, a drag from 10 to 11 s with glides at 10.1, 10.3 and 10.9 steps
      // only at 10.3.
      if (std::min(glide->time - stood, pick.end - glide->time) < style_.shortestStep - kSlack) continue;
      pick.steps.push_back(glide);
      stood = glide->time;
    }
    const bool isLongEnough = pick.end - pick.Time() >= std::max(kShortestChain, style_.shortestStep);
    return isLongEnough && !pick.steps.empty() ? std::optional(pick) : std::nullopt;
  }

  std::optional<Pick> AsSwipe(Pick pick, const Candidate& candidate) const {
    const bool isStriking = pick.part == Part::Drums
                                ? pick.event->AsDrum() == Drum::Crash
                                : candidate.isFollowed && (pick.event->accent || pick.event->bend);
    pick.kind = Pick::Kind::Swipe;
    return maySwipe_ && isStriking ? std::optional(pick) : std::nullopt;
  }

  std::optional<Pick> AsDouble(Pick pick) const {
    if (pick.part != Part::Drums) return std::nullopt;
    const Drum drum = pick.event->AsDrum();
    const bool isBackbeat = drum == Drum::Snare && pick.event->pulse <= Pulse::Beat;
    pick.isDouble = (drum == Drum::Crash && style_.doublesCrashes) || (isBackbeat && style_.doublesSnares);
    return pick.isDouble ? std::optional(pick) : std::nullopt;
  }

  bool Fits(const Pick& pick) const {
    // The first pick must be a tap, as CheckPace demands. Later picks must come after it, so it
    // stays the first note of the chart even though picks_ is not yet sorted.
    if (pick.Time() < kEarliestNote || (picks_.empty() && pick.kind != Pick::Kind::Tap)) return false;
    if (!picks_.empty() && pick.Time() <= picks_.front().Time()) return false;
    for (const Fold& fold : chart_.folds) {
      // Around a fold at 20 s a pick has to end by 19.6 or start from 20.55. The slack lets
      // through a chain that LiftTime cut to exactly 19.6.
      if (pick.end > fold.time - kBeforeFold + kSlack && pick.Time() < fold.time + kAfterFold) return false;
    }
    return std::all_of(picks_.end() - std::min(kLookBack, picks_.size()), picks_.end(),
                       [&](const Pick& other) {
                         if (std::abs(other.Time() - pick.Time()) < kSlack) return CanJoin(pick, other);
                         return other.Time() < pick.Time() ? CanFollow(other, pick) : CanFollow(pick, other);
                       });
  }

  static bool CanJoin(const Pick& pick, const Pick& other) {
    const bool standsStill = other.kind == Pick::Kind::Tap || other.kind == Pick::Kind::Hold;
    // One thumb for each: the new pick is a doubled drum, and the other a tap or hold of another
    // part.
    return pick.isDouble && standsStill && other.part != Part::Drums;
  }

  bool CanFollow(const Pick& first, const Pick& second) const {
    const bool isOverHold =
        first.kind == Pick::Kind::Hold && second.kind == Pick::Kind::Tap && style_.playsOverHolds;
    const auto moves = [](const Pick& pick) {
      return pick.kind == Pick::Kind::Swipe || pick.kind == Pick::Kind::Drag;
    };
    double gap = first.isDouble || second.isDouble ? style_.thumbGap : style_.gap;
    if (moves(first) || moves(second)) gap = std::max(gap, kAroundMove);
    if (IsChain(first) && IsChain(second)) gap = std::max(gap, kAfterChain);
    // Over a hold the gap counts from its start, since the other thumb is free. With a gap of 0.3
    // s, a tap at 10.5 may follow a hold from 10 to 12 only in this way.
    return second.Time() - (isOverHold ? first.Time() : first.end) >= gap - kSlack;
  }

  const Score& score_;
  const Chart& chart_;
  const Style& style_;
  std::vector<Pick> picks_;
  bool maySwipe_ = false;
};

}  // namespace

std::vector<Pick> PickEvents(const Score& score, const Chart& chart, const Style& style, double density) {
  // A new Picker for each call, because PickAll moves its picks out and the swipe permit must
  // start unset.
  return Picker(score, chart, style).PickAll(density);
}

}  // namespace zarvo::music
