/*
 * Gives checked access to a value's content; an accessor that meets the wrong kind throws Mistake
 * with the value spelled out.
 */
#include "models/language/Value.h"

#include <fmt/core.h>

namespace zarvo::models {

float Value::Number() const {
  // An infinity from a division by zero is caught here, when it is used, not where it arises.
  if (!IsNumber() || !std::isfinite(std::get<float>(content_)))
    throw Mistake("expected a number, not " + Spelling());
  return std::get<float>(content_);
}

const std::string& Value::Text() const {
  if (!IsText()) throw Mistake("expected a name, not " + Spelling());
  return std::get<std::string>(content_);
}

const Value::List& Value::Items() const {
  if (!IsList()) throw Mistake("expected a list, not " + Spelling());
  return std::get<List>(content_);
}

Vec4 Value::Numbers(std::size_t least, std::size_t most, Vec4 rest) const {
  if (!IsList() || Items().size() < least || Items().size() > most) {
    throw Mistake(least == most ? fmt::format("expected {} numbers, not {}", least, Spelling())
                                : fmt::format("expected {} to {} numbers, not {}", least, most, Spelling()));
  }
  // `rest` is a copy overwritten from the front, so `most` must not exceed 4: (1, 0, 0) over
  // Vec4(1) gives (1, 0, 0, 1).
  for (int i = 0; i < std::ssize(Items()); ++i) rest[i] = Items()[i].Number();
  return rest;
}

std::string Value::Spelling() const {
  // Reads the content directly, since Number() calls Spelling for a value that is not finite and
  // the two would recurse without end.
  if (IsNumber()) return fmt::format("{}", std::get<float>(content_));
  if (IsText()) return Text();
  std::string list;
  for (const Value& item : Items()) list += (list.empty() ? "" : " ") + item.Spelling();
  return "(" + list + ")";
}

}  // namespace zarvo::models
