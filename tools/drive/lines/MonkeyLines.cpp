/*
 * Lets a script run a seeded monkey for some minutes, passed on as seconds. Both numbers are
 * checked before it starts, and the errors it logged are printed, not thrown.
 */
#include <fmt/core.h>

#include "drive/Driver.h"
#include "drive/Monkey.h"
#include "drive/lines/Lines.h"

namespace zarvo {

void AddMonkeyLines(Driver& driver) {
  driver.AddLine("monkey", [&driver](Words& words) {
    const int seed = words.Integer();
    const double minutes = words.Number();
    if (seed < 0 || minutes < 0) throw DriveError("a monkey takes a seed and minutes, neither below 0");
    const MonkeyReport report = Monkey(driver, static_cast<std::uint64_t>(seed)).Play(minutes * 60);
    driver.Print(fmt::format("monkey {}: {}", seed, report.Summary()));
    for (const std::string& error : report.errors) driver.Print("  logged: " + error);
  });
}

}  // namespace zarvo
