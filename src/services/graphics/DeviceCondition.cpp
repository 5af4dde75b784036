/*
 * Evaluates one condition, written as key, sign and value, against the facts of the device.
 * DeviceMeets finds the sign, cuts the text around it, and then searches a name for "$$" or passes
 * a number to Compare. An unknown key or a missing sign counts as not met.
 */
#include "services/graphics/DeviceCondition.h"

#include <algorithm>
#include <array>

#include "platform/base/Strings.h"
#include "platform/device/Device.h"

namespace zarvo {
namespace {

// In the order in which they are looked for, so that ">=" is not taken for ">".
constexpr std::array<std::string_view, 6> separatingStrings = {"$$", ">=", "<=", ">", "<", "="};

// Turns the fact into one of "<", ">" and "=" and looks for it in the sign: 8 cores under ">=8"
// give "=", which ">=" contains. A limit that is not a number never holds.
bool Compare(int fact, std::string_view sign, std::string_view value) {
  const std::optional<int> limit = ParseNumber<int>(Trim(value));
  return limit && Contains(sign, fact < *limit ? "<" : fact > *limit ? ">" : "=");
}

}  // namespace

bool DeviceMeets(const DeviceFacts& device, std::string_view condition, std::string_view profileType) {
  const auto sign =
      std::ranges::find_if(separatingStrings, [condition](auto one) { return Contains(condition, one); });
  if (sign == separatingStrings.end()) return false;
  const std::string_view key = condition.substr(0, condition.find(*sign));
  const std::string_view value = condition.substr(key.size() + sign->size());

  if (*sign == "$$") {
    if (key == "MODEL" || key == "MANUF") return Contains(ToUpper(device.model), ToUpper(value));
    return key == "GPU" && Contains(device.gpu, value);
  }
  if (key == "CORES") return Compare(device.processorCount, *sign, value);
  if (key == "MEM_T" && profileType == "GPU") return Compare(device.graphicsMegabytes, *sign, value);
  return key == "MEM_T" && profileType == "MEM" && Compare(device.systemMegabytes, *sign, value);
}

}  // namespace zarvo
