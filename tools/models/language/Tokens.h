#pragma once

#include <string_view>
#include <vector>

namespace zarvo::models {

struct Token {
  enum class Kind { Word, Number, Color, Text, Sign, End };

  Kind kind;
  std::string_view text;  // the end of a line is the sign ";", unless it is within parentheses
  int line;
  bool spaceBefore;
};

// The last is an End. Throws ContentError.
std::vector<Token> Tokenize(std::string_view source, std::string_view file);

}  // namespace zarvo::models
