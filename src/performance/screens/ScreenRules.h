#pragma once

#include <array>
#include <optional>

#include "core/define/Flow.h"

namespace zarvo {

// By silver, gold and platinum.
inline constexpr int kDiscCount = 3;

// The length of the score bar, which reaches each disc at its threshold. Nothing from the last
// threshold on, where the bar keeps the length that it has.
std::optional<float> ScoreBarLength(int score, const std::array<int, kDiscCount>& thresholds,
                                    const std::array<float, kDiscCount>& lengths);

// The ways on that a halted performance offers.
struct WaysOut {
  bool restart = false;
  bool songSelection = false;
  bool rehearsalList = false;
  bool home = false;

  bool operator==(const WaysOut&) const = default;
};

WaysOut WaysOutOfPause(bool isRehearsal, Define::TUTORIAL_TYPE replay, Define::TUTORIAL step);
WaysOut WaysOutOfCancelled(bool isRehearsal, Define::TUTORIAL step);

// The step that the tutorial goes back to when its concert is cancelled and restarted, if any.
std::optional<Define::TUTORIAL> StepAfterRestart(Define::TUTORIAL step);

}  // namespace zarvo
