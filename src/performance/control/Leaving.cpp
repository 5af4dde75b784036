/*
 * Carries out the player's ways out of a performance, and the replay. A replay stops the stems,
 * ends the pause and goes back in through RESET. The exits hand the loader the view to open; those
 * that may start from a pause in mid-song use AbandonPause, which lets time run without resuming
 * the stems.
 */
#include "core/catalogue/Database.h"
#include "core/profile/ProfileMgr.h"
#include "flow/loading/LoadingManager.h"
#include "flow/state/Game.h"
#include "flow/state/GameEventMgr.h"
#include "performance/control/GameManager.h"
#include "services/telemetry/Dimensions.h"

namespace zarvo {
namespace {

using Define::VIEW;

// Leads the player on to whatever follows the difficulty just played, if his discs allow it, and
// gives the screen on which he finds it.
VIEW StepToNextSong(Game& game) {
  const SongDifficulty* played = Database::GetSongDifficultyBy(game.GetSongDifficultyIndex());
  const SongDifficulty* following = Database::GetSongDifficultyBy(game.GetSongDifficultyIndex() + 1);
  if (!played || !following) return VIEW::SONG;

  const SongsInVenues* song = Database::GetSongByID(played->songID);
  const SongsInVenues* nextSong = Database::GetSongByID(following->songID);
  const ConcertVenues* venue =
      song && nextSong ? Database::GetConcertVenuesByID(nextSong->concertVenuesID) : nullptr;
  // The next entry may be another difficulty of the same song, and then there is no song to step
  // to.
  if (!venue || song == nextSong || Database::GetCurrentDisc() < venue->discRequirement) return VIEW::SONG;

  // A locked venue sends the player to the venue screen and leaves mSongIndex alone; it moves on
  // only when the next song can be chosen.
  if (venue->ID != song->concertVenuesID && !venue->unlocked) return VIEW::VENUE;
  ++game.mSongIndex;
  return VIEW::SONG;
}

}  // namespace

void GameManager::OnReplay() {
  // EndInterrupt unpauses the sources, so they are stopped before the resume. RESET comes last
  // because OnResumeGame reads the state in which the pause was made.
  StopAudios();
  OnResumeGame();
  SetState(Define::GAME_STATE::RESET);
}

void GameManager::OnRestartFromConcertCancelled() {
  OnReplay();
  GameEventMgr::SendEvent("Restart_Game");
}

void GameManager::OnNext() {
  AbandonPause();
  // StepToNextSong can move mSongIndex, so a rehearsal must not call it.
  LoadingManager::Instance().StartLoadingToExitAP(IsRehearsal() ? VIEW::REHEARSAL
                                                                : StepToNextSong(Game::Instance()));
  GameEventMgr::SendEvent("Back to Waiting");
}

void GameManager::OnBackToMainMenu() {
  Time::SetScale(1);
  // Drops the record that the pause stored as interrupted, since this play is reported as quit on
  // the next line.
  ProfileMgr::Instance().ResetTrackingEventPlayedMission();
  TrackMission(Tracking::ResultGamePlay::TRACKING_RESULT_QUIT_TO_MAIN_MENU);
  LoadingManager::Instance().StartLoadingToExitAP(VIEW::MAIN_MENU);
}

void GameManager::OnSelectSong() {
  AbandonPause();
  LoadingManager::Instance().StartLoadingToExitAP(VIEW::SONG);
}

void GameManager::BackToOtherViewFromIngame() { AbandonPause(); }

void GameManager::SongSelectionFromConcertCancelled() {
  state = Define::GAME_STATE::NONE;
  LoadingManager::Instance().StartLoadingToExitAP(VIEW::SONG);
  GameEventMgr::SendEvent("Waiting_Song_Selection");
}

void GameManager::GoHomeFromConcertCancelled() {
  GameEventMgr::SendEvent("Waiting_Go_Home");
  OnBackToMainMenu();
}

}  // namespace zarvo
