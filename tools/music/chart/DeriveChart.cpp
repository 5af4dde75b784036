#include <algorithm>
#include <cmath>
#include <optional>

#include "music/chart/Picks.h"
#include "platform/base/Names.h"

namespace zarvo::music {
namespace {

// A fold is not on the board before the one before it has been taken.
constexpr double kBetweenFolds = kTravelTime + 1;

std::optional<Stem> StemStrikingAt(const Score& score, double time) {
  for (const Part part : {Part::Drums, Part::Guitar, Part::Bass, Part::Lead, Part::Voice}) {
    const auto strikes = [time](const Event& event) { return std::abs(event.time - time) < 1e-3; };
    if (std::ranges::any_of(score.Events(part), strikes)) return StemOf(part);
  }
  return std::nullopt;
}

// The board widens and narrows with the energy of the sections.
void PlanFolds(const Score& score, const Style& style, Chart& chart) {
  const auto layoutOf = [&style](const Section& section) {
    return style.layouts[static_cast<int>(section.energy)];
  };
  double lastChange = 0;
  for (const Section& section : score.sections) {
    if (section.time < kBetweenFolds) {
      chart.opening = layoutOf(section);
      continue;
    }
    const Layout layout = layoutOf(section);
    const std::optional<Stem> stem = StemStrikingAt(score, section.time);
    if (layout == chart.LayoutAt(section.time) || !stem) continue;
    if (section.time - lastChange < kBetweenFolds || section.length < kBetweenFolds / 2) continue;
    // Both thumbs go into a loud section; from the third song on one is enough for the others.
    chart.folds.push_back({section.time, *stem, layout, section.energy == Energy::Loud || score.level < 3});
    lastChange = section.time;
  }
}

double DensityOf(const Chart& chart) {
  if (chart.notes.size() < 2) return 0;
  std::size_t count = 0;
  for (const Fold& fold : chart.folds) count += fold.isPair ? 2 : 1;
  for (const ChartNote& note : chart.notes) count += 1 + note.steps.size();
  return count / (chart.notes.back().end - chart.notes.front().time);
}

}  // namespace

Chart DeriveChart(const Score& score, Difficulty difficulty) {
  const Style style = StyleOf(difficulty, score.level);
  Chart chart{.name = score.code + "_" + std::string(EnumName(difficulty)), .difficulty = difficulty};
  PlanFolds(score, style, chart);

  // Held notes and rests leave bars short of their share, so the share is searched for.
  const auto fill = [&](double share) {
    chart.notes = PlaceOnLanes(PickEvents(score, chart, style, share), score, chart, style);
  };
  double low = style.density / 2, high = style.density * 2;
  for (int round = 0; round < 10; ++round) {
    const double middle = (low + high) / 2;
    fill(middle);
    (DensityOf(chart) < style.density ? low : high) = middle;
  }
  fill(low);
  return chart;
}

}  // namespace zarvo::music
