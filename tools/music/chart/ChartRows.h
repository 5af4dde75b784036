#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "music/chart/Chart.h"

namespace zarvo::music {

// A chart file read back as it stands, so that the rules judge what the game is given.
struct ChartRow {
  struct Cell {
    char change = 0;  // '*' or '#'
    bool isHead = false;
    char sign = 0;  // of the note, if there is one
    int colour = 0;

    bool IsSwipe() const { return sign == 'l' || sign == 'r'; }
    bool IsChainPoint() const { return sign == '<' || sign == '>' || sign == '^' || sign == '@'; }
  };

  std::string where;  // file and line
  double time = 0;
  std::array<Cell, kLaneCount> cells;
  bool isMark = false;

  int NoteCount() const;
  int SwipeCount() const;
  bool ChangesLanes() const;

  [[noreturn]] void Fail(std::string_view what) const;
};

// The rows in order of time. Throws ContentError at a row that is malformed or out of order.
std::vector<ChartRow> ReadChartRows(std::string_view csv, std::string_view file);

}  // namespace zarvo::music
