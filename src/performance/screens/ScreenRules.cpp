/*
 * Decides, from plain values alone, how long the score bar is, which buttons a halted performance
 * offers and where a restarted tutorial resumes.
 */
#include "performance/screens/ScreenRules.h"

#include "platform/base/Math.h"

namespace zarvo {
namespace {

using Define::TUTORIAL;

constexpr WaysOut kOutOfRehearsal{.restart = true, .rehearsalList = true, .home = true};
constexpr WaysOut kOutOfConcert{.restart = true, .songSelection = true, .home = true};

}  // namespace

std::optional<float> ScoreBarLength(int score, const std::array<int, kDiscCount>& thresholds,
                                    const std::array<float, kDiscCount>& lengths) {
  int fromScore = 0;
  float fromLength = 0;
  for (int disc = 0; disc < kDiscCount; ++disc) {
    // With thresholds 100, 200, 400 and lengths 50, 100, 200, a score of 150 is halfway from
    // silver to gold, giving 75. A threshold equal to the one before is passed over, so it causes
    // no division by zero.
    if (score < thresholds[disc]) {
      const float part =
          static_cast<float>(score - fromScore) / static_cast<float>(thresholds[disc] - fromScore);
      return Lerp(fromLength, lengths[disc], part);
    }
    fromScore = thresholds[disc];
    fromLength = lengths[disc];
  }
  return std::nullopt;
}

WaysOut WaysOutOfPause(bool isRehearsal, Define::TUTORIAL_TYPE replay, TUTORIAL step) {
  if (isRehearsal) return kOutOfRehearsal;
  if (replay != Define::TUTORIAL_TYPE::NORMAL_TUTORIAL) return {.home = true};
  // Until the tutorial is done, a pause offers no way out at all.
  return step == TUTORIAL::DONE ? kOutOfConcert : WaysOut{};
}

WaysOut WaysOutOfCancelled(bool isRehearsal, TUTORIAL step) {
  if (isRehearsal) return kOutOfRehearsal;
  return step == TUTORIAL::DONE ? kOutOfConcert : WaysOut{.restart = true};
}

std::optional<TUTORIAL> StepAfterRestart(TUTORIAL step) {
  // Relies on the order of the enum's values.
  if (step == TUTORIAL::DONE || step <= TUTORIAL::INGAME_LOADING_1) return std::nullopt;
  return step > TUTORIAL::INGAME_PART_2 ? TUTORIAL::INGAME_PART_2 : TUTORIAL::INGAME_LOADING_1;
}

}  // namespace zarvo
