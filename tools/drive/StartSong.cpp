/*
 * Brings the game from its launch or from a performance to the main menu, and from there into a
 * song. The steps set state on Game and start the real loader, then run the driver's frames until
 * the view state shows that the game has arrived. Waits are bounded in game time, and one that
 * runs out throws DriveError.
 */
#include "drive/StartSong.h"

#include <fmt/core.h>

#include "core/catalogue/Database.h"
#include "core/profile/CareerCopies.h"
#include "core/profile/ProfileMerge.h"
#include "drive/Driver.h"
#include "flow/boot/ViewAgeGate.h"
#include "flow/loading/LoadingManager.h"
#include "flow/state/Game.h"
#include "flow/state/GameEventMgr.h"
#include "platform/device/KeyValueStore.h"

namespace zarvo {
namespace {

using Define::VIEW;

constexpr int kAdultAge = 30;
constexpr double kLongFrame = 0.25;
constexpr double kPatience = 30;

VIEW View() { return Game::Instance().GetViewState(); }

// The condition is tested before a frame is run, so nothing moves when it already holds. At 0.25 s
// a frame, 121 frames fit before the count passes 30 and this throws.
void HurryUntil(Driver& driver, const std::function<bool()>& arrived) {
  for (double waited = 0; !arrived(); waited += kLongFrame) {
    if (waited > kPatience) throw DriveError(fmt::format("the game stays at {}", EnumName(View())));
    driver.Frame(kLongFrame);
  }
}

}  // namespace

void StoreProfilePastTutorial() {
  if (CareerCopies::ReadNewest().profile) return;
  Profiles profile{.Tutorial = Define::TUTORIAL::DONE};
  profile.enterCustom = profile.enterSpecialMove = profile.enterAchivement = profile.enterArchive =
      profile.enterRehearsal = true;
  // The catalogue must be loaded first, as the next two calls fill the profile from it.
  Database::LoadData();
  AddMissingEntries(Database::GetCatalogue(), profile);
  ChooseDefaults(Database::GetCatalogue(), profile);
  CareerCopies::Write(profile);
  KeyValueStore::Save();
}

void ReachMainMenu(Driver& driver) {
  HurryUntil(driver, [] { return View() != VIEW::INIT && View() != VIEW::LOADING; });
  if (View() == VIEW::AGE_GATE) {
    StoreProfilePastTutorial();
    FindComponent<ViewAgeGate>()->Accept(kAdultAge);
  } else if (Game::Instance().gamePlay->IsActive()) {
    LoadingManager::Instance().StartLoadingToExitAP(VIEW::MAIN_MENU);
    // The screen in front follows the one of these that it knows.
    for (const char* event : {"ingame_to_waiting", "Back to Waiting", "Waiting_Go_Home"})
      GameEventMgr::SendEvent(event);
  }
  // With neither branch taken this is the whole work, and it returns at once if the menu is
  // already up.
  HurryUntil(driver, [] { return View() == VIEW::MAIN_MENU; });
}

void ChooseSong(std::string_view difficultyID) {
  const SongsInVenues* song = Database::GetSongByDifficultyID(difficultyID);
  // Thrown before Game is touched, so an unknown ID leaves the earlier choice standing.
  if (!song) throw DriveError(fmt::format("there is no difficulty {}", difficultyID));
  Game& game = Game::Instance();
  game.SetStadiumIndex(Database::GetVenueIndexBy(song->concertVenuesID));
  game.SetSelectedSongDifficultyInfo(difficultyID,
                                     Database::GetSongIndexOfVenueBy(song->concertVenuesID, song->ID),
                                     Database::GetSongDifficultyByID(difficultyID)->difficult);
}

void StartSong(Driver& driver, std::string_view difficultyID) {
  // Leaving a performance resets the mode that the caller may have set for this one.
  const Define::INGAME_MODE mode = Game::Instance().GetIngameMode();
  ReachMainMenu(driver);
  Game::Instance().SetIngameMode(mode);
  ChooseSong(difficultyID);

  LoadingManager& loader = LoadingManager::Instance();
  loader.StartLoadingToEnterAP();
  driver.Frame();
  // The intro may be shorter than a long frame.
  HurryUntil(driver, [&loader] { return loader.IsStadiumLoaded(); });
  // The last stretch runs in the driver's own frames, still for at most 30 s.
  if (!driver.WaitUntil([] { return View() == VIEW::INGAME; }, kPatience))
    throw DriveError("the song does not start");
}

}  // namespace zarvo
