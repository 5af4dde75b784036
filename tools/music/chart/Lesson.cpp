/*
 * Reads a tutorial written by hand, one instruction a line, into a Chart. Each line becomes a
 * LessonLine that hands out its words from left to right, and the first word decides what the rest
 * must be. Notes, folds and marks are appended as they come, so the order of the lines is the
 * order in the chart. Whatever cannot be read throws a ContentError that names the file and line.
 */
#include <algorithm>

#include "music/chart/Style.h"
#include "music/score/Sheet.h"
#include "platform/base/Error.h"
#include "platform/base/Names.h"
#include "platform/base/Strings.h"

namespace zarvo::music {
namespace {

class LessonLine {
 public:
  LessonLine(const Score& score, std::string_view text, std::string where)
      : score_(score), words_(Words(text)), where_(std::move(where)) {}

  bool AtEnd() const { return next_ == words_.size(); }

  std::string_view Word() {
    if (AtEnd()) Fail("the line ends too early");
    return words_[next_++];
  }

  // "12:3" is the third beat of the twelfth bar.
  double Time() {
    const std::vector<std::string_view> halves = Split(Word(), ':');
    const auto bar = ParseNumber<std::size_t>(halves.front());
    const auto beat = ParseNumber<double>(halves.back());
    // Without a colon front and back are the same word, so the size has to be tested too. If bar
    // 12 starts at 22 s and has beats of 0.5 s, "12:3" is 23 s and "12:3.5" is 23.25 s.
    if (halves.size() != 2 || !bar || !beat || *bar < 1 || *bar > score_.bars.size())
      Fail("expected bar:beat");
    return score_.bars[*bar - 1].time + (*beat - 1) * score_.bars[*bar - 1].beat;
  }

  int Lane() {
    const auto lane = ParseNumber<int>(Word());
    if (!lane || *lane < 0 || *lane >= kLaneCount) Fail("lanes are counted from 0 to 5");
    return *lane;
  }

  Layout Lanes() {
    // Takes every word that is left, so the lanes must come last on a line.
    Layout layout;
    while (!AtEnd()) layout.set(Lane());
    return layout;
  }

  Stem Colour() {
    const std::string_view word = Word();
    for (const Stem stem : {Stem::Guitar, Stem::Drums, Stem::Vocal, Stem::Bass}) {
      if (ToLower(EnumName(stem)) == word) return stem;
    }
    Fail(fmt::format("\"{}\" is no member's stem", word));
  }

  [[noreturn]] void Fail(std::string_view what) const { throw ContentError(where_, what); }

 private:
  const Score& score_;
  // Views, not copies: the text must outlive the line.
  std::vector<std::string_view> words_;
  std::size_t next_ = 0;
  std::string where_;
};

ChartNote ReadNote(std::string_view keyword, LessonLine& line) {
  ChartNote note;
  note.stem = line.Colour();
  note.end = note.time = line.Time();
  note.lane = line.Lane();
  if (keyword == "left") note.kind = NoteKind::SwipeLeft;
  if (keyword == "right") note.kind = NoteKind::SwipeRight;
  if (keyword == "chain") {
    note.kind = NoteKind::Chain;
    // A time followed by a lane is a step, and the time with nothing after it is the end. "chain
    // bass 3:1 1 3:3 2 4:1" starts on lane 1, steps to lane 2 at 3:3 and ends at 4:1.
    for (note.end = line.Time(); !line.AtEnd(); note.end = line.Time())
      note.steps.push_back({note.end, line.Lane()});
  }
  return note;
}

void GoOnWithEasyChart(const Score& score, double time, LessonLine& line, Chart& chart) {
  const Chart easy = DeriveChart(score, Difficulty::Easy);
  if (easy.LayoutAt(time) != chart.LayoutAt(time)) line.Fail("the easy chart has other lanes open here");
  std::ranges::copy_if(easy.notes, std::back_inserter(chart.notes),
                       [&](auto& note) { return note.time >= time; });
  std::ranges::copy_if(easy.folds, std::back_inserter(chart.folds),
                       [&](auto& fold) { return fold.time > time; });
}

}  // namespace

Chart ReadLesson(const Score& score, std::string_view text, std::string_view file) {
  Chart chart{.name = score.code + "_Tutorial"};
  int number = 0;
  for (const std::string_view written : Split(text, '\n')) {
    // Blank lines are counted as well, so that the number in an error is the one in the file.
    LessonLine line(score, Trim(written.substr(0, written.find('#'))), fmt::format("{}:{}", file, ++number));
    if (line.AtEnd()) continue;
    const std::string_view keyword = line.Word();
    if (keyword == "open") {
      chart.opening = line.Lanes();
    } else if (keyword == "mark") {
      chart.marks.push_back(line.Time());
    } else if (keyword == "fold") {
      // Braces evaluate from left to right, so the time is read before the lanes.
      chart.folds.push_back({.time = line.Time(), .layout = line.Lanes()});
    } else if (keyword == "easy") {
      GoOnWithEasyChart(score, line.Time(), line, chart);
    } else if (keyword == "tap" || keyword == "left" || keyword == "right" || keyword == "chain") {
      chart.notes.push_back(ReadNote(keyword, line));
    } else {
      line.Fail(fmt::format("no line begins with \"{}\"", keyword));
    }
  }
  return chart;
}

}  // namespace zarvo::music
