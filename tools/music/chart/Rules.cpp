/*
 * Judges a chart by its CSV text, read back into rows, and fails at the first rule that is broken,
 * naming the row. CheckChart runs the checks in turn. It makes sure that there are notes before
 * the rest, because several checks take the first or last row with notes without asking. Tutorials
 * then go to CheckLesson, and other charts to CheckDemand, with a bound on density and on the
 * points of the rock meter.
 */
#include "music/chart/Rules.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "platform/base/Error.h"

namespace zarvo::music {
namespace {

struct Demand {
  double fewest, most;  // notes a second
  int meter;            // rock points
};

// By Difficulty.
constexpr Demand kDemands[] = {{0.95, 1.55, 518}, {1.9, 2.55, 777}, {2.9, 4.55, 1036}};

auto WithNotes(Rows rows) {
  return rows | std::views::filter([](const ChartRow& row) { return row.NoteCount() > 0; });
}

int CountOf(const ChartRow& row, std::string_view signs) {
  return std::ranges::count_if(row.cells, [signs](const ChartRow::Cell& cell) {
    return cell.sign && signs.find(cell.sign) != signs.npos;
  });
}

// The rock points of a flawless player, counting nothing for chains.
int LeastRockPoints(Rows rows, double until) {
  int points = -3;  // the first note has no streak behind it
  for (const ChartRow& row : rows) {
    // A note pays 6 points, but a row that changes lanes pays once at most, so a pair of fold
    // swipes gives 6 and not 12.
    if (row.time < until)
      points += 6 * (row.ChangesLanes() ? std::min(1, row.NoteCount()) : CountOf(row, "xlr"));
  }
  return points;
}

// The same with every chain paid as a drag that ticks five times a second.
int MostRockPoints(Rows rows, double until) {
  double points = 0;
  for (const ChartRow& row : rows) {
    if (row.time >= until) break;
    const int heads = std::ranges::count_if(row.cells, &ChartRow::Cell::isHead);
    // Adding the times of the ends and taking away those of the heads leaves the seconds held. A
    // chain from 10 to 12 s gives -300 and then 360, which is 60 points for 2 s of 5 ticks at 6
    // points each.
    points += 6 * CountOf(row, "xlr^") + 30 * row.time * (CountOf(row, "@") - heads);
  }
  return static_cast<int>(points);
}

}  // namespace

void CheckOnsets(Rows rows, const Score& score) {
  const auto strikes = [&score](Stem stem, double time) {
    for (int index = 0; index < kPartCount; ++index) {
      const std::vector<Event>& events = score.parts[index];
      // The CSV holds whole milliseconds, so an onset may be off by half of one. Several parts can
      // share a stem, so the search goes on until one of them strikes.
      const auto next = std::ranges::lower_bound(events, time - 1e-3, {}, &Event::time);
      if (StemOf(static_cast<Part>(index)) == stem && next != events.end() && next->time < time + 1e-3)
        return true;
    }
    return false;
  };
  for (const ChartRow& row : WithNotes(rows)) {
    if (row.time > score.Length() - 2.5) row.Fail("the stems end less than 2.5 s after this note");
    for (const ChartRow::Cell& cell : row.cells) {
      // Takes back the 1 that was added when the stem was written. The end of a chain is spared
      // below, since the thumb lifts where no sound has to start.
      const Stem stem = static_cast<Stem>(cell.colour - 1);
      if (cell.sign && cell.sign != '@' && !strikes(stem, row.time)) {
        row.Fail(fmt::format("{} has no onset at {:.3f} s", score.StemName(stem), row.time));
      }
    }
  }
}

void CheckPace(Rows rows) {
  const ChartRow& first = WithNotes(rows).front();
  if (CountOf(first, "x") != first.NoteCount() || first.time < 1 || first.time >= 100) {
    first.Fail("the first note is a tap between 1 s and 100 s");
  }
  // A plain swipe does not end a run of misses, and a run of 10 s cancels the concert.
  double before = first.time;
  for (const ChartRow& row : WithNotes(rows)) {
    // The row is skipped without moving `before`. With taps at 20 and 31 s and a plain swipe at
    // 25, the tap at 31 fails.
    if (!row.ChangesLanes() && row.SwipeCount() == row.NoteCount()) continue;
    if (row.time - before >= 10) row.Fail("10 s pass without a note other than a plain swipe");
    before = row.time;
  }
}

void CheckDemand(Rows rows, Difficulty difficulty) {
  const Demand& demand = kDemands[static_cast<int>(difficulty)];
  const ChartRow& last = WithNotes(rows).back();
  int count = 0;
  for (const ChartRow& row : rows) {
    // A head written "$^" is already counted by its "^", so only heads that start sideways are
    // added. A chain thus counts as one note plus its steps either way.
    count += CountOf(row, "xlr^") + std::ranges::count_if(row.cells, [](const ChartRow::Cell& cell) {
               return cell.isHead && cell.sign != '^';
             });
  }
  // 200 notes between 2 and 102 s make 2.0 a second.
  const double density = count / (last.time - WithNotes(rows).front().time);
  if (density < demand.fewest || density > demand.most) {
    last.Fail(fmt::format("{:.2f} notes a second are outside {} to {}", density, demand.fewest, demand.most));
  }
  if (LeastRockPoints(rows, last.time - 10) < demand.meter)
    last.Fail("the rock meter never fills with 10 s to go");
}

void CheckLesson(Rows rows) {
  struct Shown {
    int lane;
    char sign;
  };
  std::vector<const ChartRow*> marks;
  for (const ChartRow& row : rows) {
    if (row.isMark) marks.push_back(&row);
  }
  if (marks.size() != 6 && marks.size() != 4)
    rows.back().Fail("the basic tutorial has six marks, the advanced four");
  const bool isBasic = marks.size() == 6;
  // The sign and lane that each demonstration must contain, looked up with step / 2, because every
  // second step is the player's.
  const std::vector<Shown> shown =
      isBasic ? std::vector<Shown>{{1, 'x'}, {4, '^'}, {0, 'r'}} : std::vector<Shown>{{4, 'l'}, {2, '^'}};

  // Demonstrations and the player's turns alternate.
  const ChartRow* start = rows.data();
  for (std::size_t step = 0; step < marks.size(); start = marks[step++]) {
    // The range stops before the mark, so a note in the mark's own row belongs to the next step.
    auto notes = WithNotes({start, marks[step]});
    if (notes.empty()) marks[step]->Fail("a step of the tutorial has no note");
    if (step % 2 == 1) {
      if (marks[step]->time - start->time < 4) marks[step]->Fail("the player's turn is shorter than 4 s");
      continue;
    }
    // The first demonstration has no mark before it and is spared this wait.
    if (step > 0 && notes.front().time - start->time < 3)
      notes.front().Fail("a demonstration comes within 3 s of a mark");
    const auto [lane, sign] = shown[step / 2];
    if (std::ranges::none_of(notes, [&](const ChartRow& row) { return row.cells[lane].sign == sign; })) {
      notes.front().Fail(fmt::format("the hands show \"{}\" on lane {}", sign, lane));
    }
  }

  // The basic tutorial ends the song at its last mark; after the advanced one the player plays on.
  const ChartRow& last = *marks.back();
  // In the basic tutorial every row counts, so a note after the last mark makes the wait negative
  // and fails. In the advanced one only the rows before the mark do.
  const double wait = last.time - WithNotes(isBasic ? rows : Rows(rows.data(), &last)).back().time;
  if (wait < 0.5 || wait > 2) last.Fail("the last mark lies 0.5 to 2 s after the lesson's last note");
  if (MostRockPoints(rows, last.time) >= kDemands[0].meter)
    last.Fail("the rock meter may fill during the lesson");
}

void CheckChart(std::string_view csv, const Chart& chart, const Score& score) {
  const std::string file = fmt::format("{}: {}.csv", score.file, chart.name);
  const std::vector<ChartRow> rows = ReadChartRows(csv, file);
  if (WithNotes(rows).empty()) throw ContentError(file, "the chart has no notes");
  CheckThumbs(rows);
  CheckFolds(rows);
  CheckOnsets(rows, score);
  CheckPace(rows);
  // Leaves before the demand and the ban on marks, neither of which suits a tutorial.
  if (chart.name.ends_with("_Tutorial")) return CheckLesson(rows);
  CheckDemand(rows, chart.difficulty);
  const auto mark = std::ranges::find_if(rows, &ChartRow::isMark);
  if (mark != rows.end()) mark->Fail("only a tutorial has marks");
}

}  // namespace zarvo::music
