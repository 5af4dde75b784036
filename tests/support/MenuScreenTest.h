#pragma once

#include <fmt/core.h>

#include "core/catalogue/Database.h"
#include "core/profile/ProfileMgr.h"
#include "drive/StartSong.h"
#include "flow/state/Game.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/screens/Screens.h"
#include "support/GameTest.h"

namespace zarvo {

// For the screens that the main menu leads to.
class MenuScreenTest : public GameTest {
 protected:
  void LaunchToMenu() {
    Launch();
    ReachMainMenu(*driver);
    Play("wait 0.6");
  }

  // Taps each in turn, and lets the screen that follows settle.
  void Tap(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) Play(fmt::format("tap {}\nwait 0.7", name));
  }

  // A finger's stroke along a line across the screen, in fractions of it.
  void Drag(float fromX, float toX, float y) {
    Play(fmt::format("down 0 {0} {2}\nwait 0.03\nmove 0 {1} {2}\nwait 0.03\nup 0\nwait 0.03", fromX, toX, y));
  }

  bool CanTap(std::string_view name) const {
    const nlohmann::json buttons = State("buttons");
    return std::ranges::find(buttons, nlohmann::json(name)) != buttons.end();
  }

  // On the screen in front.
  static SceneObject& Find(std::string_view path) { return *Handle(Screens::Current()->Find(path)); }
  static const std::string& Label(std::string_view path) { return Handle(Find(path).Get<Text>())->GetText(); }

  static void GiveDisc(std::string_view difficultyID, Define::DISC_TYPE disc) {
    Database::GetSongDifficultyByID(difficultyID)->dicsCollect = ToInt(disc);
  }

  static void UnlockVenues(int count) {
    for (int i = 0; i < count; ++i) Database::SetUnlockConcertVenuesByIndex(i, true);
  }

  // Quits, and gives the parameters of the telemetry events that have that one.
  std::vector<nlohmann::json> QuitAndReadEventsWith(const char* parameter) {
    driver.reset();
    std::vector<nlohmann::json> events;
    const std::string journal = ReadFile(folder / "data/telemetry.jsonl");
    for (const std::string_view line : Split(Trim(journal), '\n')) {
      nlohmann::json event = nlohmann::json::parse(line)["parameters"];
      if (event.contains(parameter)) events.push_back(std::move(event));
    }
    return events;
  }
};

}  // namespace zarvo
