/*
 * Gives scripts the lines that pass time and look at the result: wait, until, state and shot. The
 * until line polls one field through Has, and a failure reports the whole state.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "drive/lines/Lines.h"
#include "platform/base/Files.h"
#include "platform/gl/GlRenderer.h"
#include "platform/headless/OffscreenDisplay.h"
#include "platform/render/Texture.h"

namespace zarvo {
namespace {

constexpr double kUsualPatience = 600;

// A list has the values in it. A time seldom falls on a frame, so it has every value that it has reached.
bool Has(const nlohmann::json& field, std::string_view value) {
  // Compared directly, since dump() would put quotes around the text.
  if (field.is_string()) return field.get_ref<const std::string&>() == value;
  // With 12.5 asked for, 12.51 passes. A value that is no number throws.
  if (field.is_number_float()) return field.get<double>() >= Words(value).Number();
  if (field.is_array() && std::ranges::any_of(field, [&](const auto& item) { return Has(item, value); }))
    return true;
  // Whole numbers and booleans match by their JSON text, so 3 matches "3" but not "3.0". An empty
  // list matches "[]".
  return field.dump() == value;
}

double Seconds(Words& words) {
  const double seconds = words.Number();
  if (seconds < 0) throw DriveError("time does not run backwards");
  return seconds;
}

}  // namespace

void AddWatchingLines(Driver& driver) {
  driver.AddLine("wait", [&](Words& words) { driver.Wait(Seconds(words)); });

  driver.AddLine("until", [&](Words& words) {
    const std::string_view field = words.Next();
    const std::string_view value = words.Next();
    const double seconds = words.Empty() ? kUsualPatience : Seconds(words);
    // The field is read anew at each test.
    if (driver.WaitUntil([&] { return Has(driver.Field(field), value); }, seconds)) return;
    throw DriveError(fmt::format("not within {} s; the state is {}", seconds, driver.State().dump()));
  });

  driver.AddLine("state", [&](Words&) { driver.Print(driver.State().dump()); });

  driver.AddLine("shot", [&](Words& words) {
    const std::filesystem::path file = std::filesystem::absolute(words.Rest());
    WriteFile(file, driver.Display().Draw().Screenshot()->ToPng());
  });
}

}  // namespace zarvo
