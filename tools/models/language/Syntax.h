#pragma once

#include <string_view>
#include <utility>

#include "models/language/Value.h"

// The tree of a model's source; see docs/content/models.md.
namespace zarvo::models {

struct Expression {
  enum class Kind {
    Constant,
    Text,  // may name variables in braces
    Word,
    List,
    Call,  // of the function or operator `word`
  };

  Kind kind = Kind::Constant;
  Value constant;
  std::string word;
  std::vector<Expression> operands;
};

// `word operands... option=value... { block }`
struct Statement {
  std::string where;
  std::string word;
  std::vector<Expression> operands;
  std::vector<std::pair<std::string, Expression>> options;
  std::vector<Statement> block;
  std::vector<Statement> otherwise;  // what follows `else`
};

// Throws ContentError.
std::vector<Statement> Parse(std::string_view source, std::string_view file);

}  // namespace zarvo::models
