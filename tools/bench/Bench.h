#pragma once

#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "drive/Driver.h"

namespace zarvo::bench {

using Figures = nlohmann::ordered_json;

// The first song's hard chart.
inline constexpr std::string_view kHardChart = "SD003";

// Each launches the real game with `options` and adds its figures. A new one gets a file of its own
// and a line in main.cpp.
void MeasureFrames(const DriveOptions& options, Figures& figures);
void MeasureLoading(const DriveOptions& options, Figures& figures);
void MeasureSync(const DriveOptions& options, Figures& figures);
void MeasureAllocations(const DriveOptions& options, Figures& figures);
void MeasureSpeed(const DriveOptions& options, Figures& figures);
void MeasureParsing(const DriveOptions& options, Figures& figures);
void MeasureSaves(const DriveOptions& options, Figures& figures);

// The sample that this share of all do not exceed. Throws DriveError when there are none.
double Percentile(std::vector<double> samples, double share);
double Rounded(double value, int decimals);

}  // namespace zarvo::bench
