#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Strings.h"

namespace zarvo {

// A row of a sheet. Every cell is kept as its text, and a column that the row lacks reads as empty.
struct SheetRow {
  std::string Text(std::string_view column) const;
  // A decimal number of any form, cut to a whole one; 0 for anything else.
  int Int(std::string_view column) const;
  // As Int reads it, but nothing for a cell that is absent, no number, or a number outside least..most.
  std::optional<int> IntIn(std::string_view column, int least, int most) const;
  // Throws FormatError unless the cell is a whole number.
  int StrictInt(std::string_view column) const;
  // False only for an empty cell and for "false" in any case.
  bool Bool(std::string_view column) const;

  StringMap<std::string> cells;
};

struct Sheet {
  std::string name;
  std::vector<SheetRow> rows;
};

// The members of a JSON object, in order. Throws FormatError.
std::vector<Sheet> ParseSheets(std::string_view json);

// The whole number that the text spells, with or without a sign and blanks around it.
std::optional<int> ParseWholeNumber(std::string_view text);

namespace Database {

// A row without an id ends its sheet.
bool IsEndJson(const SheetRow& row);

}  // namespace Database
}  // namespace zarvo
