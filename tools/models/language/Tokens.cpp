/*
 * Cuts source text into tokens that view the source rather than copy it, so the source must
 * outlive them. Tokenize drops blanks and comments, asks Measure for the kind and length of what
 * comes next, and turns line ends outside parentheses into `;` signs. It also records whether a
 * blank came before, which the parser uses to tell `a -b` from `a - b`.
 */
#include "models/language/Tokens.h"

#include <algorithm>

#include "platform/base/Error.h"

namespace zarvo::models {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kWordLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789";

bool StartsWithAny(std::string_view text, std::string_view letters) {
  return !text.empty() && letters.find(text.front()) != letters.npos;
}

// The token that `rest` begins with; an End when it begins with none.
std::pair<Token::Kind, std::size_t> Measure(std::string_view rest) {
  using enum Token::Kind;
  // Comes before words, whose letters include the digits. A leading dot counts only with a digit
  // after it, so `.5` is a number but the dot in `a.x` is a sign.
  if (StartsWithAny(rest.substr(rest.starts_with('.')), kDigits))
    return {Number, rest.find_first_not_of(".0123456789")};
  if (StartsWithAny(rest, kWordLetters)) return {Word, rest.find_first_not_of(kWordLetters)};
  if (rest.starts_with('#')) return {Color, rest.find_first_not_of(kWordLetters, 1)};
  if (rest.starts_with('"')) {
    // A text must close on its own line; if a newline or the end comes first, the result is End
    // and Tokenize throws.
    const std::size_t close = rest.find_first_of("\"\n", 1);
    return {close != rest.npos && rest[close] == '"' ? Text : End, close + 1};
  }
  for (const std::string_view sign : {"==", "!=", "<=", ">=", "&&", "||"}) {
    if (rest.starts_with(sign)) return {Sign, 2};
  }
  return {StartsWithAny(rest, "(){}[]+-*/%<>=!,;.") ? Sign : End, 1};
}

}  // namespace

std::vector<Token> Tokenize(std::string_view source, std::string_view file) {
  std::vector<Token> tokens;
  int line = 1, depth = 0;
  bool space = true;
  while (!source.empty()) {
    std::size_t length = 1;
    const bool blank = StartsWithAny(source, " \t\r\n\\") || source.starts_with("//");
    if (source.starts_with("//")) {
      length = source.find('\n');
    } else if (source.starts_with("\\\n")) {
      length = 2;
      ++line;
    } else if (source.starts_with('\n')) {
      if (depth == 0) tokens.push_back({Token::Kind::Sign, ";", line, true});
      ++line;
    } else if (!blank) {
      const auto [kind, size] = Measure(source);
      if (kind == Token::Kind::End)
        throw ContentError(fmt::format("{}:{}", file, line), fmt::format("unexpected {}", source.front()));
      length = size;
      tokens.push_back({kind, source.substr(0, length), line, space});
      depth += source.starts_with('(') - source.starts_with(')');
    }
    space = blank;
    // `length` may be npos when a token or comment runs to the end of the source.
    source.remove_prefix(std::min(length, source.size()));
  }
  tokens.push_back({Token::Kind::End, "the end of the file", line, true});
  return tokens;
}

}  // namespace zarvo::models
