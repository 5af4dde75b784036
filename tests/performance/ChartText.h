#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/runtime/TimerConvert.h"

namespace zarvo {

struct ChartRow {
  float time;
  std::array<std::string, 6> lanes;
  std::string statuses = ",,,,,,,";
};

// The chart file of rows that are given in playing order.
inline std::string ChartText(const std::vector<ChartRow>& rows) {
  std::string text;
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    text += TimerConvert::FloatToTime(row->time, "hh:mm:ss.fff");
    for (const std::string& cell : row->lanes) text += ',' + cell;
    text += ',' + row->statuses + "\r\n";
  }
  return text;
}

}  // namespace zarvo
