/*
 * Cuts a script line into words and numbers from the front; its views point into the caller's
 * text, which must outlive them.
 */
#include "drive/Words.h"

#include <cmath>
#include <utility>

#include <fmt/core.h>

namespace zarvo {

std::string_view Words::Next() {
  const std::string_view all = Rest();
  // Without a blank the find gives npos, and the word is all that is left.
  const std::string_view word = all.substr(0, all.find_first_of(" \t"));
  // Rest() has just emptied rest_, so what follows the word is put back.
  rest_ = Trim(all.substr(word.size()));
  return word;
}

std::string_view Words::Rest() {
  if (Empty()) throw DriveError("the line ends too early");
  return std::exchange(rest_, {});
}

double Words::Number() {
  const std::string_view word = Next();
  const std::optional<double> number = ParseNumber<double>(word);
  if (!number || !std::isfinite(*number)) throw DriveError(fmt::format("{} is no number", word));
  return *number;
}

int Words::Integer() {
  const std::string_view word = Next();
  const std::optional<int> number = ParseNumber<int>(word);
  if (!number) throw DriveError(fmt::format("{} is no whole number", word));
  return *number;
}

void Words::End() const {
  if (!Empty()) throw DriveError(fmt::format("did not expect {}", rest_));
}

}  // namespace zarvo
