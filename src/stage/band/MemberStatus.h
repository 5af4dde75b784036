#pragma once

#include "core/define/Band.h"

namespace zarvo {

// What a member is doing once the chart has said that he plays or sings, or does not.
constexpr Define::CHARACTERS_STATUS MergeStatus(Define::CHARACTERS_STATUS current,
                                                Define::CHARACTERS_STATUS incoming) {
  using enum Define::CHARACTERS_STATUS;
  switch (incoming) {
    case IDLE:
      return IDLE;
    case INSTRUMENT:
      return current == SING ? INSTRUMENT_SING : INSTRUMENT;
    case NO_INSTRUMENT:
      return current == SING || current == INSTRUMENT_SING ? SING : IDLE;
    case SING:
      return current == INSTRUMENT ? INSTRUMENT_SING : SING;
    case NO_SING:
      return current == INSTRUMENT || current == INSTRUMENT_SING ? INSTRUMENT : IDLE;
    default:
      return current;
  }
}

}  // namespace zarvo
