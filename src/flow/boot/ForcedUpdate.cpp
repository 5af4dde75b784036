#include "flow/boot/ForcedUpdate.h"

#include <cstdint>

#include "platform/base/Strings.h"

namespace zarvo {
namespace {

std::string ReplaceVersion(std::string_view version) { return ReplaceAll(Trim(version), ".", ""); }

std::optional<std::uint64_t> DigitsOf(std::string_view version) {
  return ParseNumber<std::uint64_t>(ReplaceVersion(version));
}

// Without the zeros at its end, so that 1.2 equals 1.2.0.
std::vector<std::uint64_t> NumbersOf(std::string_view version) {
  std::vector<std::uint64_t> numbers;
  for (std::string_view part : Split(Trim(version), '.'))
    numbers.push_back(ParseNumber<std::uint64_t>(part).value_or(0));
  while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
  return numbers;
}

}  // namespace

bool MustUpdate(std::string_view app, std::string_view minimum, std::string_view androidMinimum) {
  if (!DigitsOf(app) || !DigitsOf(minimum) || !DigitsOf(androidMinimum)) return false;
  const std::string_view required = DigitsOf(androidMinimum) > DigitsOf(minimum) ? androidMinimum : minimum;
  // By their digits alone, 2.0.0 would be older than 1.10.0.
  return DigitsOf(app) < DigitsOf(required) && NumbersOf(app) < NumbersOf(required);
}

}  // namespace zarvo
