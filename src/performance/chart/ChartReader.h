#pragma once

#include <string_view>

#include "performance/chart/SongInfo.h"

namespace zarvo {

// The next numbers for chains and their points. They run on from chart to chart.
struct DragCounters {
  int dragNotesGroups = 0;
  int dragNotesKeyOnLeftSide = -2;
  int dragNotesKeyOnRightSide = 2;
};

// Reads the text of a chart into `song`, whose colours say which stem each note belongs to. Throws
// ContentError, naming `file` and the row, and then leaves the song as it was.
void ReadChart(std::string_view file, std::string_view text, SongInfo& song, DragCounters& counters);

}  // namespace zarvo
