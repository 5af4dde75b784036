/*
 * Gathers a chart and its score into a table keyed by time and prints that as CSV, one row for
 * each millisecond at which something happens. ToCsv writes the opening lanes first, then folds,
 * then notes. That order matters: lane changes are assigned to a cell while notes are appended to
 * it, so a fold written later would wipe out a note in the same cell. Marks and the members'
 * statuses have places of their own in the row.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "music/chart/Chart.h"

namespace zarvo::music {
namespace {

constexpr int kStatusCount = 8;
constexpr double kShortestRest = 4;  // a member who is silent for less has not stopped

struct Row {
  std::array<std::string, kLaneCount> lanes;
  std::array<std::string, kStatusCount> statuses;
  bool isMark = false;
};

class Table {
 public:
  // Times that round to the same millisecond share a row: 1.1996 and 1.2004 both land on 1200.
  // Asking for a row creates it.
  Row& At(double time) { return rows_[std::lround(time * 1000)]; }

  void Put(double time, int lane, std::string_view sign, Stem stem) {
    At(time).lanes[lane] += fmt::format("{}{}", sign, static_cast<int>(stem) + 1);
  }

  std::string Text() const {
    std::string text;
    for (const auto& [ms, row] : rows_) {
      // 83456 ms becomes 00:01:23.456.
      text += fmt::format("00:{:02}:{:02}.{:03},{},{}{}\n", ms / 60000, ms / 1000 % 60, ms % 1000,
                          fmt::join(row.lanes, ","), fmt::join(row.statuses, ","), row.isMark ? ",End" : "");
    }
    return text;
  }

 private:
  std::map<long, Row, std::greater<>> rows_;
};

void PutChain(Table& table, const ChartNote& note) {
  // A drag that steps aside at once has its first step at the note's own time. It gets a bare "$"
  // here, and the loop adds the direction to the same cell, giving "$>" where others have "$^".
  const bool startsSideways = !note.steps.empty() && note.steps.front().time == note.time;
  if (startsSideways) {
    table.At(note.time).lanes[note.lane] += "$";
  } else {
    table.Put(note.time, note.lane, "$^", note.stem);
  }
  int lane = note.lane;
  for (const ChartNote::Step& step : note.steps) {
    table.Put(step.time, lane, step.lane < lane ? "<" : ">", note.stem);
    table.Put(step.time, step.lane, "^", note.stem);
    lane = step.lane;
  }
  table.Put(note.end, lane, "@", note.stem);
}

// The swipes are written where the game puts them: inwards when the board narrows to its middle or
// fills its middle, and outwards otherwise.
void PutFold(Table& table, const Fold& fold, Layout before) {
  for (int lane = 0; lane < kLaneCount; ++lane) {
    if (before[lane] != fold.layout[lane]) table.At(fold.time).lanes[lane] = before[lane] ? "*" : "#";
  }
  const bool goesInwards = (before[0] && !fold.layout[0]) || (!before[2] && fold.layout[2]);
  table.Put(fold.time, goesInwards ? 0 : 2, goesInwards ? "r" : "l", fold.stem);
  if (fold.isPair) table.Put(fold.time, goesInwards ? 5 : 3, goesInwards ? "l" : "r", fold.stem);
}

void PutStatus(Table& table, int column, const Score& score, const std::vector<Part>& parts) {
  std::vector<std::pair<double, double>> spans;
  for (const Part part : parts) {
    for (const Event& event : score.Events(part)) spans.emplace_back(event.time, event.End());
  }
  std::ranges::sort(spans);
  for (std::size_t i = 0; i < spans.size();) {
    // Sounds at 0-2, 5-6 and 11-12 s give two spans: 5 lies within 4 s of 2, so the first runs on
    // to 6, but 11 does not lie within 4 s of 6.
    double end = spans[i].second;
    table.At(spans[i].first).statuses[column] = "s";
    for (; i < spans.size() && spans[i].first < end + kShortestRest; ++i)
      end = std::max(end, spans[i].second);
    table.At(end).statuses[column] = "e";
  }
}

void PutStatuses(Table& table, const Score& score) {
  PutStatus(table, 0, score, {Part::Drums});
  PutStatus(table, 1, score, {Part::Bass});
  PutStatus(table, 2, score, {Part::Guitar, Part::Lead});
  if (score.HasPiano()) PutStatus(table, 3, score, {Part::Keys});
  int column = 4;
  for (const Member member : {Member::Doral, Member::Ulvo, Member::Kelm, Member::Tavo}) {
    if (member == score.singer) {
      PutStatus(table, column, score, {Part::Voice});
    } else if (member != Member::Doral) {
      PutStatus(table, column, score, {Part::Harmony, Part::Choir});
    }
    // The column moves on even when Doral gets no status, so that the place of the others does not
    // depend on who sings.
    ++column;
  }
}

}  // namespace

std::string ToCsv(const Chart& chart, const Score& score) {
  Table table;
  for (const int lane : {0, 2, 3, 5}) table.At(0).lanes[lane] = chart.opening[lane] ? "#" : "*";
  Layout layout = chart.opening;
  for (const Fold& fold : chart.folds) PutFold(table, fold, std::exchange(layout, fold.layout));
  for (const ChartNote& note : chart.notes) {
    if (note.kind == NoteKind::Chain) {
      PutChain(table, note);
    } else {
      table.Put(note.time, note.lane,
                note.kind == NoteKind::Tap         ? "x"
                : note.kind == NoteKind::SwipeLeft ? "l"
                                                   : "r",
                note.stem);
    }
  }
  for (const double mark : chart.marks) table.At(mark).isMark = true;
  PutStatuses(table, score);
  return table.Text();
}

}  // namespace zarvo::music
