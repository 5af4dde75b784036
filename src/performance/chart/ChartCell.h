#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "performance/chart/SongInfo.h"

namespace zarvo {

// The note of one lane cell, if it holds one; docs/content/charts.md gives the symbols. `column`
// counts the lanes from 1. A lane change in the cell is added to `change`.
std::optional<BeatData> ParseLine(int column, std::string_view cell, float time, AppearLanesData& change);

// Whether the cell is read to its end and is empty, a lane change alone or a note. ParseLine takes
// what it can of any other cell: the symbols up to the first one out of place, and no note without a
// note symbol of the table.
bool IsWholeCell(std::string_view cell);

Define::COLORS ParseColor(std::string_view digit);

// The first stem of that colour, or the one after the coloured stems.
int GetAudiosIndexByColor(std::span<const Define::COLORS> stemColors, Define::COLORS color);

}  // namespace zarvo
