/*
 * Turns a model's source into a tree of statements by recursive descent. The constructor splits
 * the whole source into tokens, then File reads statements, which read blocks and expressions,
 * with the shared `next_` moving past what has been used. Operators, indexing and signs become
 * Call expressions, so evaluation can treat them as functions. The first error throws ContentError
 * with the file and line, and no partial tree is returned.
 */
#include "models/language/Syntax.h"
#include "models/language/Tokens.h"
#include "platform/base/Error.h"
#include "platform/base/Strings.h"

namespace zarvo::models {
namespace {

using Kind = Expression::Kind;

// How tightly an operator binds; 0 for any other token.
int Precedence(std::string_view sign) {
  constexpr std::pair<std::string_view, int> kOperators[] = {
      {"||", 1}, {"&&", 2}, {"==", 3}, {"!=", 3}, {"<", 3}, {">", 3}, {"<=", 3},
      {">=", 3}, {"+", 4},  {"-", 4},  {"*", 5},  {"/", 5}, {"%", 5}};
  const auto found =
      std::ranges::find_if(kOperators, [sign](const auto& entry) { return entry.first == sign; });
  return found != std::end(kOperators) ? found->second : 0;
}

Expression Call(std::string_view function, std::vector<Expression> operands) {
  return {.kind = Kind::Call, .word = std::string(function), .operands = std::move(operands)};
}

class Parser {
 public:
  Parser(std::string_view source, std::string_view file) : file_(file), tokens_(Tokenize(source, file)) {}

  std::vector<Statement> File() {
    std::vector<Statement> statements = Statements();
    if (!AtEnd()) Fail("this } closes nothing");
    return statements;
  }

 private:
  const Token& Peek(std::size_t ahead = 0) const {
    // Clamped to the closing End token, so looking ahead near the end of the file stays in bounds.
    return tokens_[std::min(next_ + ahead, tokens_.size() - 1)];
  }
  const Token& Take() { return AtEnd() ? Peek() : tokens_[next_++]; }
  bool AtEnd() const { return Peek().kind == Token::Kind::End; }
  bool At(std::string_view text) const { return Peek().text == text; }
  // A space decides the meaning: `f(1)` is a call, while `f (1)` is a word and then a separate
  // value.
  bool Attached(std::string_view text) const { return At(text) && !Peek().spaceBefore; }
  bool Skip(std::string_view text) { return At(text) && ++next_; }
  std::string Where() const { return fmt::format("{}:{}", file_, Peek().line); }
  [[noreturn]] void Fail(std::string_view what) const { throw ContentError(Where(), what); }
  [[noreturn]] void Expected(std::string_view what) const {
    Fail(fmt::format("expected {}, not {}", what, At(";") ? "the end of the line" : Peek().text));
  }
  void Expect(std::string_view text) {
    if (!Skip(text)) Expected(text);
  }

  std::vector<Statement> Statements() {
    std::vector<Statement> statements;
    // A `}` is left for the caller: Block expects it, and File reports it as closing nothing.
    while (!AtEnd() && !At("}")) {
      if (!Skip(";")) statements.push_back(OneStatement());
    }
    return statements;
  }

  std::vector<Statement> Block() {
    Expect("{");
    std::vector<Statement> statements = Statements();
    Expect("}");
    return statements;
  }

  Statement OneStatement() {
    if (Peek().kind != Token::Kind::Word) Expected("a statement");
    // Where() runs before Take(), so the place is the line of the statement's first word.
    Statement statement{.where = Where(), .word = std::string(Take().text)};
    while (!AtEnd() && !At(";") && !At("{") && !At("}")) {
      if (Peek().kind == Token::Kind::Word && Peek(1).text == "=") {
        std::string name(Take().text);
        Take();
        statement.options.emplace_back(std::move(name), Binary());
      } else {
        statement.operands.push_back(Binary());
      }
      Skip(",");
    }
    if (At("{")) statement.block = Block();
    // `else` has to follow on the line of the closing brace, as a plain line end puts a `;` in
    // between. `else if` nests as a single statement.
    if (statement.word == "if" && Skip("else"))
      statement.otherwise = At("{") ? Block() : std::vector{OneStatement()};
    return statement;
  }

  // Takes operators that bind at least as tightly as `weakest`. The right side asks for one level
  // more, which groups equal operators from the left: in `10 - 4 - 3` the right side of the first
  // minus stops at 4, giving (10 - 4) - 3 = 3.
  Expression Binary(int weakest = 1) {
    Expression left = Unary();
    while (Precedence(Peek().text) >= weakest) {
      // "a -b" is two values; "a - b" and "a-b" are one.
      if (At("-") && Peek().spaceBefore && !Peek(1).spaceBefore) break;
      const std::string_view sign = Take().text;
      left = Call(sign, {std::move(left), Binary(Precedence(sign) + 1)});
    }
    return left;
  }

  Expression Unary() {
    // The operand is read with its indices first, so `-a.x` negates a.x. Multiplying by -1 also
    // negates lists entry by entry.
    if (Skip("-")) return Call("*", {{.constant = -1.0f}, Unary()});
    if (Skip("!")) return Call("==", {{.constant = 0.0f}, Unary()});
    Expression value = Primary();
    while (Attached("[") || Attached(".")) {
      if (Take().text == "[") {
        value = Call("[]", {std::move(value), Binary()});
        Expect("]");
        continue;
      }
      const std::size_t axis = std::string_view("xyzw").find(Peek().text);
      // The length check matters because `xy` is also found, at 0.
      if (axis == std::string_view::npos || Peek().text.size() != 1) Expected("x, y, z or w");
      Take();
      value = Call("[]", {std::move(value), {.constant = static_cast<float>(axis)}});
    }
    return value;
  }

  Expression Primary() {
    const std::string_view text = Peek().text;
    switch (Peek().kind) {
      case Token::Kind::Number:
        if (!ParseNumber<float>(text)) Expected("a number");
        return {.constant = *ParseNumber<float>(Take().text)};
      case Token::Kind::Color:
        return {.constant = HexColor()};
      case Token::Kind::Text:
        return {.kind = Kind::Text, .word = std::string(Take().text.substr(1, text.size() - 2))};
      case Token::Kind::Word:
        Take();
        return Attached("(") ? Call(text, Parenthesized())
                             : Expression{.kind = Kind::Word, .word = std::string(text)};
      default:
        if (!At("(")) Expected("a value");
        std::vector<Expression> items = Parenthesized();
        // "(a)" is a, and "(a,)" a list of one.
        if (items.size() == 1 && tokens_[next_ - 2].text != ",") return std::move(items.front());
        return {.kind = Kind::List, .operands = std::move(items)};
    }
  }

  std::vector<Expression> Parenthesized() {
    std::vector<Expression> items;
    // At the end of the file Binary throws, so an unclosed parenthesis cannot loop for ever.
    for (Expect("("); !Skip(")"); Skip(",")) items.push_back(Binary());
    return items;
  }

  Value HexColor() {
    const std::string_view digits = Peek().text.substr(1);
    // Up to four digits are one per channel, more are two: `#f80` gives 15/15, 8/15 and 0/15, and
    // `#ff8000` gives 255/255, 128/255 and 0/255.
    const std::size_t width = digits.size() <= 4 ? 1 : 2;
    Value::List channels;
    for (std::size_t i = 0; i + width <= digits.size(); i += width) {
      unsigned level = 0;
      const char* end = digits.data() + i + width;
      if (std::from_chars(digits.data() + i, end, level, 16).ptr != end) Expected("a colour");
      channels.emplace_back(static_cast<float>(level) / (width == 1 ? 15.0f : 255.0f));
    }
    if (digits.size() % width != 0 || channels.size() < 3 || channels.size() > 4) Expected("a colour");
    Take();
    // A missing fourth channel becomes 1.
    channels.resize(4, 1.0f);
    return channels;
  }

  std::string_view file_;
  std::vector<Token> tokens_;
  std::size_t next_ = 0;
};

}  // namespace

std::vector<Statement> Parse(std::string_view source, std::string_view file) {
  return Parser(source, file).File();
}

}  // namespace zarvo::models
