/*
 * Converts between seconds and clock texts by walking a format one token at a time. Formatting and
 * parsing both take their tokens from TakeToken, so a format means the same in either direction.
 * Formatting counts in whole milliseconds, while parsing adds up the units in double and narrows
 * to float at the end.
 */
#include "core/runtime/TimerConvert.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/base/Strings.h"

namespace zarvo::TimerConvert {
namespace {

// A run of a format: digits that count `unit` seconds and stay below `limit`, or a literal.
struct Token {
  std::string_view text;
  double unit = 0;
  long long limit = 0;

  bool IsLiteral() const { return limit == 0; }
};

// Cuts the next token off the front of `format`, which must not be empty. The token's text is a
// view into the format's own characters.
Token TakeToken(std::string_view& format) {
  const char first = format.front();
  if (first == '\'') {
    // Without a closing quote, find gives npos and the literal runs to the end of the format; the
    // min below then keeps remove_prefix within bounds.
    const std::string_view quoted = format.substr(1, format.find('\'', 1) - 1);
    format.remove_prefix(std::min(quoted.size() + 2, format.size()));
    return {quoted};
  }
  const std::string_view run = format.substr(0, format.find_first_not_of(first));
  format.remove_prefix(run.size());
  if (first == 'h') return {run, 3600, 24};
  if (first == 'm') return {run, 60, 60};
  if (first == 's') return {run, 1, 60};
  if (first != 'f') return {run};
  // The run's length sets the precision: "ff" gives 100 steps, so a unit of 0.01 and a limit of
  // 100.
  const double steps = std::pow(10.0, static_cast<double>(run.size()));
  return {run, 1 / steps, std::llround(steps)};
}

std::string Format(double seconds, std::string_view format) {
  // Rounding once, before the split into units, lets a carry reach them all: 59.9996 becomes 60000
  // ms and reads "01:00" as mm:ss, not "00:60".
  const long long milliseconds = std::llround(std::abs(seconds) * 1000);
  std::string text;
  while (!format.empty()) {
    const Token token = TakeToken(format);
    if (token.IsLiteral()) {
      text += token.text;
      continue;
    }
    // Fractions are cut, not rounded again: 1234 ms as "ff" is 234 * 100 / 1000 = 23. Larger units
    // wrap at their limit, so 25 hours read "01".
    const long long count = token.unit < 1 ? milliseconds % 1000 * token.limit / 1000
                                           : milliseconds / std::llround(token.unit * 1000) % token.limit;
    text += fmt::format("{:0{}}", count, token.text.size());
  }
  return text;
}

}  // namespace

std::string FloatToTime(float seconds, std::string_view format) { return Format(seconds, format); }

std::string IntToTime(int seconds, std::string_view format) { return Format(seconds, format); }

float StringToTime(std::string_view text, std::string_view format) {
  const auto misfit = [text, format] {
    return std::invalid_argument(fmt::format("\"{}\" is no time of the form {}", text, format));
  };
  double seconds = 0;
  while (!format.empty()) {
    const Token token = TakeToken(format);
    const std::string_view part = text.substr(0, token.text.size());
    text.remove_prefix(part.size());
    if (token.IsLiteral()) {
      if (part != token.text) throw misfit();
      continue;
    }
    const std::optional<unsigned> count = ParseNumber<unsigned>(part);
    // A short part means the text ended early. The limit turns down "75" for mm or ss, as 75 is
    // not below 60.
    if (!count || part.size() != token.text.size() || *count >= token.limit) throw misfit();
    seconds += *count * token.unit;
  }
  if (!text.empty()) throw misfit();
  return static_cast<float>(seconds);
}

}  // namespace zarvo::TimerConvert
