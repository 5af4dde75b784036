/*
 * Tests a step against a list, or against a stretch of the enum that includes both its ends.
 */
#pragma once

#include <algorithm>
#include <initializer_list>

#include "core/define/Flow.h"

namespace zarvo {

constexpr bool IsOneOf(Define::TUTORIAL step, std::initializer_list<Define::TUTORIAL> steps) {
  return std::ranges::find(steps, step) != steps.end();
}

constexpr bool IsWithin(Define::TUTORIAL step, Define::TUTORIAL first, Define::TUTORIAL last) {
  return step >= first && step <= last;
}

}  // namespace zarvo
