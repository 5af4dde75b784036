/*
 * Fills one carousel page with a song's texts, discs, best scores and lock state, and turns a
 * press on a difficulty into the start of a game. A press goes from SetCurrentMode through the
 * short wait in PlayGame to SelectCurrentMode, which writes the choice into Game, and ends in the
 * registered callback. SetSongData has to come first, since the later steps read songData and
 * listSongDiff. isPlayTriggered bars further presses until the mode is refused or the page is
 * enabled again.
 */
#include "flow/tour/SelectSong_SongInfo.h"

#include "core/catalogue/Database.h"
#include "core/text/Localization.h"
#include "flow/state/Game.h"
#include "flow/state/GameEventMgr.h"
#include "flow/tour/TourRules.h"
#include "flow/tour/VenueCover.h"
#include "flow/tutorial/TutorialManager.h"
#include "performance/sound/SFXManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/screens/Screens.h"

namespace zarvo {
namespace {

constexpr float kPlayDelay = 0.05f;
// The songs that the tutorial leads to.
constexpr std::string_view kFirstSongId = "SV001";
constexpr std::string_view kSecondSongId = "SV002";

}  // namespace

void SelectSong_SongInfo::Describe(Fields& fields) {
  fields.Required("venueCover", venueCover);
  fields.Required("songTitle", songTitle);
  fields.Required("songDuration", songDuration);
  fields.Required("goEasyUnlock", goEasyUnlock);
  fields.Required("goMediumUnlock", goMediumUnlock);
  fields.Required("goHardUnlock", goHardUnlock);
  fields.Required("goHardLock", goHardLock);
  fields("silverDisc", silverDisc);
  fields("goldDisc", goldDisc);
  fields("platinumDisc", platinumDisc);
  fields("textNumberBestScore", textNumberBestScore);
  fields("modeMarks", modeMarks_);
  fields("handTutorialEasy", handTutorialEasy);
}

// Keeps pointers to the song and to its difficulty records, so these must outlive the page's use
// of them. currentMode is not touched, so a page that is filled again keeps the mode it had.
void SelectSong_SongInfo::SetSongData(const SongsInVenues& song, int songIdx) {
  songIdxInStadium = songIdx;
  songData = &song;
  songTitle->SetText(Localization::Instance().GetString(song.songName));
  songDuration->SetText(song.length);

  listSongDiff = Database::GetSongDifficulty(song.ID);
  for (std::size_t i = 0; i < listSongDiff.size(); ++i) {
    const SongDifficulty& record = *listSongDiff[i];
    silverDisc.at(i)->SetActive(record.dicsCollect >= ToInt(Define::DISC_TYPE::SILVER));
    goldDisc.at(i)->SetActive(record.dicsCollect >= ToInt(Define::DISC_TYPE::GOLD));
    platinumDisc.at(i)->SetActive(record.dicsCollect >= ToInt(Define::DISC_TYPE::PLATINUM));
    textNumberBestScore.at(i)->SetNumber(record.bestScore);
  }
  // The index of HARD serves as a position here, so the records must come in the order of the
  // modes.
  const bool hasHard = listSongDiff.at(Index(Define::GAME_MODE::HARD))->unlocked;
  goHardUnlock->SetActive(hasHard);
  goHardLock->SetActive(!hasHard);
  ShowCurrentMode();
  OfferToTutorial();

  venueCover->UpdateInfo(*Database::GetConcertVenuesByID(song.concertVenuesID));
  venueCover->button->SetEnabled(false);
  // UpdateInfo shows statusUI for a locked venue and leaves it as it was for an unlocked one, so
  // it is hidden after that call.
  venueCover->SetUnlockUI();
}

void SelectSong_SongInfo::OfferToTutorial() const {
  const bool isNext = (TutorialManager::IsSongStatePart1() && songData->ID == kFirstSongId) ||
                      (TutorialManager::IsSongStatePart2() && songData->ID == kSecondSongId);
  if (!isNext) return;
  TutorialManager& tutorial = *TutorialManager::Instance();
  tutorial.listBtnSongMode = {goEasyUnlock, goMediumUnlock, goHardLock};
  tutorial.SetButtonSongEasy(*goEasyUnlock, *handTutorialEasy);
}

void SelectSong_SongInfo::SetCurrentMode(int mode) {
  if (std::exchange(isPlayTriggered, true)) return;
  // The new mode is stored at once and the old one travels with the routine. If EASY is current
  // and a locked HARD is pressed, currentMode is HARD during the wait and EASY again after it.
  StartRoutine(PlayGame(std::exchange(currentMode, static_cast<Define::GAME_MODE>(mode))));
}

bool SelectSong_SongInfo::SelectCurrentMode() const {
  const auto found = std::ranges::find(listSongDiff, currentMode, &SongDifficulty::difficult);
  if (found == listSongDiff.end() || !(*found)->unlocked) return false;
  // The carousel has chosen the next page's venue already while this one is still gliding away.
  Game& game = Game::Instance();
  game.SetStadiumIndex(Database::GetVenueIndexBy(songData->concertVenuesID));
  // Venue 3 and song 1 give 3 * 2 + 1 = 7. The venue is set first because this line reads
  // mCurStadiumIndex.
  game.mSongIndex = game.mCurStadiumIndex * kSongsPerVenue + songIdxInStadium;
  game.SetSelectedSongDifficultyInfo((*found)->ID, songIdxInStadium, currentMode);
  return true;
}

// A routine, so that a player who leaves during the wait starts nothing.
Routine SelectSong_SongInfo::PlayGame(Define::GAME_MODE previousMode) {
  co_await Seconds(kPlayDelay);
  if (Screens::IsChanging()) co_return;
  if (!SelectCurrentMode()) {
    currentMode = previousMode;
    isPlayTriggered = false;
    SFXManager::Instance()->Play(Define::SFX::UI_LOCKED);
    co_return;
  }
  TutorialManager::Instance()->UpdateState();
  // Reached only with an unlocked mode, so a refused press leaves the marks where they were.
  ShowCurrentMode();
  GameEventMgr::SendEvent("select_song");
  SFXManager::Instance()->Play(Define::SFX::UI_CONFIRM_LEVEL);
  if (callbackFct) callbackFct();
}

void SelectSong_SongInfo::ShowCurrentMode() const {
  for (std::size_t i = 0; i < modeMarks_.size(); ++i) modeMarks_[i]->SetActive(i == Index(currentMode));
}

}  // namespace zarvo
