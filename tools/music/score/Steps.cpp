/*
 * Turns the text of one bar into steps with positions, and ranks a position by its weight in the
 * bar. ReadSteps() and ReadChordSteps() cut the text into groups, where a group is one equal share
 * of the bar; Spread() then checks their number against the meter and works out the times. The
 * steps view the characters of the bar they came from, so that text must outlive them.
 */
#include "music/score/Steps.h"

#include <cmath>

#include "music/score/Chord.h"
#include "platform/base/Error.h"
#include "platform/base/Strings.h"

namespace zarvo::music {
namespace {

// Length of the step that `text` begins with: its prefixes, one sign or a stack of notes, its suffixes.
std::size_t StepLength(std::string_view text) {
  // Takes at least one character of a text that is not empty, which keeps the loop in ReadSteps()
  // moving.
  std::string_view rest = text;
  const auto skip = [&rest](std::string_view signs) {
    rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(signs)));
  };
  skip("/^_");
  bool isNote = false;
  while (TakeNoteName(rest)) {
    isNote = true;
    if (!rest.empty() && rest[0] >= '0' && rest[0] <= '9') rest.remove_prefix(1);
    if (!rest.starts_with('+')) break;
    rest.remove_prefix(1);
  }
  if (!isNote && !rest.empty()) rest.remove_prefix(1);
  skip("!?,'");
  return text.size() - rest.size();
}

std::vector<Step> Spread(const std::vector<std::vector<std::string_view>>& groups, std::string_view bar,
                         Meter meter, std::string_view where) {
  const int count = static_cast<int>(groups.size());
  const int eighths = meter.Eighths();
  // In 4/4 there are 8 eighths, so 1, 2, 4, 8, 16 or 32 groups fit, and 12 or 24 as triplets.
  const bool areTriplets = meter.unit == 4 && (count == 3 * meter.count || count == 6 * meter.count);
  if (count == 0 || (eighths % count != 0 && count != 2 * eighths && count != 4 * eighths && !areTriplets)) {
    throw ContentError(
        where, fmt::format("{} steps do not fit {}/{} in \"{}\"", count, meter.count, meter.unit, bar));
  }
  std::vector<Step> steps;
  const double length = static_cast<double>(eighths) / count;
  for (int i = 0; i < count; ++i) {
    // With 4 groups in 4/4 a group lasts 2 eighths, so two steps in the second one get 2 to 3 and
    // 3 to 4. Empty brackets add no step but still take up their share.
    const double share = 1.0 / groups[i].size();
    for (std::size_t k = 0; k < groups[i].size(); ++k) {
      steps.push_back({(i + k * share) * length, (i + (k + 1) * share) * length, groups[i][k]});
    }
  }
  return steps;
}

// Thirds of a beat are inexact as doubles, so a value a little below or above the multiple counts
// as well.
bool IsMultiple(double value, double unit) { return std::abs(std::remainder(value, unit)) < 1e-6; }

}  // namespace

std::vector<Step> ReadSteps(std::string_view bar, bool isDrums, Meter meter, std::string_view where) {
  std::vector<std::vector<std::string_view>> groups;
  bool inBrackets = false;
  for (std::string_view rest = Trim(bar); !rest.empty();) {
    std::size_t length = 1;
    if (rest[0] == '[' || rest[0] == ']') {
      // Holds for an opening bracket inside brackets and for a closing one outside, so brackets
      // cannot nest.
      if (inBrackets == (rest[0] == '['))
        throw ContentError(where, fmt::format("stray bracket in \"{}\"", bar));
      inBrackets = !inBrackets;
      if (inBrackets) groups.emplace_back();
    } else {
      if (!isDrums) length = StepLength(rest);
      if (!inBrackets) groups.emplace_back();
      groups.back().push_back(rest.substr(0, length));
    }
    rest = Trim(rest.substr(length));
  }
  if (inBrackets) throw ContentError(where, fmt::format("stray bracket in \"{}\"", bar));
  return Spread(groups, bar, meter, where);
}

std::vector<Step> ReadChordSteps(std::string_view bar, Meter meter, std::string_view where) {
  std::vector<std::vector<std::string_view>> groups;
  for (const std::string_view word : Words(bar)) groups.push_back({word});
  return Spread(groups, bar, meter, where);
}

Pulse PulseAt(double eighth, Meter meter) {
  const int eighths = meter.Eighths();
  if (IsMultiple(eighth, eighths)) return Pulse::Bar;
  // The odd eighth of a bar like 7/8 lengthens its last beat.
  if (IsMultiple(eighth, meter.EighthsPerBeat()) && eighth < eighths - 1.5) {
    // In 4/4, 4 is the half bar and 2 and 6 are beats. In 6/8 a beat has 3 eighths, and 3 is a
    // plain beat.
    return IsMultiple(eighth, 2 * meter.EighthsPerBeat()) ? Pulse::HalfBar : Pulse::Beat;
  }
  return IsMultiple(eighth, 1) ? Pulse::Eighth : Pulse::Finer;
}

}  // namespace zarvo::music
