/*
 * Turns JSON text into sheets whose cells are all plain text, and reads numbers and flags out of
 * that text only when a column is asked for. ParseSheets flattens each row through ReadRow and
 * CellText, so the typed readers have one form to deal with. These differ in how they meet a bad
 * cell: Int gives 0, IntIn gives nothing and StrictInt throws.
 */
#include "core/catalogue/Sheet.h"

#include <cmath>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "core/runtime/ParseJson.h"

namespace zarvo {
namespace {

using Json = nlohmann::ordered_json;

std::string CellText(const Json& cell) {
  if (cell.is_string()) return cell.get<std::string>();
  if (cell.is_number_float()) return fmt::format("{}", cell.get<double>());
  // A null, an array or an object becomes empty text, which Text cannot tell from an absent
  // column.
  return cell.is_number() || cell.is_boolean() ? cell.dump() : "";
}

SheetRow ReadRow(const Json& json) {
  SheetRow row;
  // A row that is no object stays without cells, so IsEndJson takes it for the end of its sheet.
  if (!json.is_object()) return row;
  for (const auto& [column, cell] : json.items()) row.cells[column] = CellText(cell);
  return row;
}

template <class T>
std::optional<T> ParseSigned(std::string_view text) {
  text = Trim(text);
  // "+-5" keeps its plus, since cutting it would leave "-5", a valid number.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return ParseNumber<T>(text);
}

}  // namespace

std::string SheetRow::Text(std::string_view column) const {
  const auto found = cells.find(column);
  return found != cells.end() ? found->second : "";
}

int SheetRow::Int(std::string_view column) const {
  const double number = ParseSigned<double>(Text(column)).value_or(0);
  // The range is tested before the cast, which is undefined for a double that no int can hold. So
  // "2.9" gives 2, and "3000000000" gives 0.
  return std::abs(number) <= std::numeric_limits<int>::max() ? static_cast<int>(number) : 0;
}

std::optional<int> SheetRow::IntIn(std::string_view column, int least, int most) const {
  const std::optional<double> number = ParseSigned<double>(Text(column));
  // A NaN would slip through both range tests below, as comparisons with it are false.
  if (!number || !std::isfinite(*number)) return std::nullopt;
  // The fraction is cut off only once the number is known to be in range, so -0.9 is no 0.
  const double whole = std::trunc(*number);
  // The lower bound tests the uncut number and the upper bound the cut one: for 0 to 10, "10.9"
  // gives 10 and "11" gives nothing.
  if (*number < least || whole > most) return std::nullopt;
  return static_cast<int>(whole);
}

int SheetRow::StrictInt(std::string_view column) const {
  if (const std::optional<int> number = ParseWholeNumber(Text(column))) return *number;
  throw FormatError(fmt::format("\"{}\" of {} is no whole number", column, Text("ID")));
}

bool SheetRow::Bool(std::string_view column) const {
  const std::string text = Text(column);
  return !text.empty() && ToLower(Trim(text)) != "false";
}

std::vector<Sheet> ParseSheets(std::string_view json) {
  const Json root = ParseJsonObject(json);
  std::vector<Sheet> sheets;
  for (const auto& [name, rows] : root.items()) {
    Sheet& sheet = sheets.emplace_back(Sheet{name});
    // A member that holds no rows still yields a sheet of its name, only an empty one.
    if (!rows.is_structured()) continue;
    for (const Json& row : rows) sheet.rows.push_back(ReadRow(row));
  }
  return sheets;
}

std::optional<int> ParseWholeNumber(std::string_view text) { return ParseSigned<int>(text); }

bool Database::IsEndJson(const SheetRow& row) { return row.Text("ID").empty(); }

}  // namespace zarvo
