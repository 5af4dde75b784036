/*
 * Reads the CSV text of a chart into rows in order of time. ReadChartRows splits the lines and
 * fields, while ReadTime and ReadCell turn a field into a value or into nothing. The first bad
 * field ends the reading through Fail, which throws an error that carries the file and line. The
 * text runs from the latest row to the earliest, so the list is reversed at the end.
 */
#include "music/chart/ChartRows.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/base/Error.h"
#include "platform/base/Strings.h"

namespace zarvo::music {
namespace {

// The time, six lanes and eight further fields, which are counted here but not read.
constexpr std::size_t kFieldCount = 15;

std::optional<ChartRow::Cell> ReadCell(std::string_view text) {
  // Removes the first character if it is one of `signs`, and otherwise returns 0 and leaves the
  // text alone.
  const auto take = [&text](std::string_view signs) -> char {
    if (text.empty() || !Contains(signs, text.substr(0, 1))) return 0;
    return std::exchange(text, text.substr(1)).front();
  };
  // Initializers run in the order written, which fixes the order of the characters: change, head,
  // sign, then colour. So "*x2" is a change, the sign x and colour 2.
  ChartRow::Cell cell{.change = take("*#"), .isHead = take("$") != 0, .sign = take("xlr<>^@")};
  // A missing digit gives 0 - '0', which is negative and is refused below, so "x" alone fails.
  if (cell.sign) cell.colour = take("1234") - '0';
  const bool isSound =
      text.empty() && cell.colour >= 0 && (!cell.isHead || (cell.IsChainPoint() && cell.sign != '@'));
  return isSound ? std::optional(cell) : std::nullopt;
}

std::optional<double> ReadTime(std::string_view text) {
  // The length is checked first, so the fixed positions after it exist. "00:01:23.500" gives 1 *
  // 60 + 23.5 = 83.5 seconds, and any hour but 00 is refused.
  if (text.size() != 12 || !text.starts_with("00:") || text[5] != ':' || text[8] != '.') return std::nullopt;
  const auto minutes = ParseNumber<int>(text.substr(3, 2));
  const auto seconds = ParseNumber<double>(text.substr(6));
  return minutes && seconds ? std::optional(*minutes * 60 + *seconds) : std::nullopt;
}

}  // namespace

int ChartRow::NoteCount() const { return std::ranges::count_if(cells, &Cell::sign); }
int ChartRow::SwipeCount() const { return std::ranges::count_if(cells, &Cell::IsSwipe); }
bool ChartRow::ChangesLanes() const { return std::ranges::any_of(cells, &Cell::change); }
void ChartRow::Fail(std::string_view what) const { throw ContentError(where, what); }

std::vector<ChartRow> ReadChartRows(std::string_view csv, std::string_view file) {
  std::vector<ChartRow> rows;
  int number = 0;
  for (const std::string_view line : Split(csv, '\n')) {
    // Counts the line before empty ones are skipped, so that errors name the true line of the
    // file.
    ChartRow row{.where = fmt::format("{}:{}", file, ++number)};
    if (line.empty()) continue;
    const std::vector<std::string_view> fields = Split(line, ',');
    row.isMark = fields.size() == kFieldCount + 1 && fields.back() == "End";
    if (fields.size() != kFieldCount && !row.isMark)
      row.Fail("a row has 15 fields, and a 16th only for \"End\"");
    const std::optional<double> time = ReadTime(fields[0]);
    if (!time) row.Fail("the time is not hh:mm:ss.fff");
    row.time = *time;
    // Equal times fail too, so after the reversal the times strictly increase and no two rows
    // share one.
    if (!rows.empty() && row.time >= rows.back().time) row.Fail("rows run latest first");
    for (int lane = 0; lane < kLaneCount; ++lane) {
      const std::optional<ChartRow::Cell> cell = ReadCell(fields[1 + lane]);
      if (!cell)
        row.Fail(fmt::format("\"{}\" is not a tap, a sideways swipe or a chain point with a colour",
                             fields[1 + lane]));
      row.cells[lane] = *cell;
    }
    rows.push_back(std::move(row));
  }
  std::ranges::reverse(rows);
  return rows;
}

}  // namespace zarvo::music
