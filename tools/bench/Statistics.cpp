/*
 * Supplies the two helpers that turn raw samples into printed figures.
 */
#include <algorithm>
#include <cmath>

#include "bench/Bench.h"

namespace zarvo::bench {

double Percentile(std::vector<double> samples, double share) {
  if (samples.empty()) throw DriveError("nothing was measured");
  std::ranges::sort(samples);
  // Nearest rank: share 0.5 of 10 samples gives rank 5, index 4. A share of 0 takes the smallest.
  const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size())));
  return samples[std::max<std::size_t>(rank, 1) - 1];
}

double Rounded(double value, int decimals) {
  const double unit = std::pow(10, decimals);
  return std::round(value * unit) / unit;
}

}  // namespace zarvo::bench
