/*
 * Writes notes and lanes as readable text, one line a note, with the layout chosen by the first
 * flag that fits.
 */
#include "performance/chart/BeatData.h"

#include <fmt/core.h>

#include "core/runtime/TimerConvert.h"
#include "platform/base/Names.h"

namespace zarvo {

std::string BeatData::ToString() const {
  const std::string time = TimerConvert::FloatToTime(DueTime(), "hh':'mm':'ss'.'fff");
  const std::string_view colorName = EnumName(color);
  // Holds are tested before tails, so the tail of a plain hold prints as 'O' and only the tail of
  // another chain prints as END.
  if (isLongBeat) return fmt::format("{} {} {}", time, isDragTailNote ? 'O' : 'I', colorName);
  if (isDragTailNote) return fmt::format("drag {} index {} END color {}", time, dragIndex, colorName);
  if (!isDragBeat) return fmt::format("{} X {}", time, colorName);
  return fmt::format("drag {} index {} direction {} color {}", time, dragIndex, EnumName(dragDirection),
                     colorName);
}

std::string BeatInfo::ToString() const {
  std::string text = fmt::format("Beat name: {} from CSV {}\n", beatName, indexCSV);
  for (const BeatData& beat : beatDatas) text += beat.ToString() + '\n';
  return text;
}

}  // namespace zarvo
