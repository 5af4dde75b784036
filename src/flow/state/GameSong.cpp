// Choosing a song and handing it to the performance.

#include "core/catalogue/Database.h"
#include "core/define/Sheets.h"
#include "core/define/Tours.h"
#include "core/sprites/ItemSprites.h"
#include "core/text/Localization.h"
#include "flow/state/Game.h"
#include "flow/tutorial/TutorialManager.h"
#include "performance/chart/GameData.h"
#include "performance/control/GameManager.h"
#include "platform/base/Error.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "services/telemetry/TrackingManager.h"
#include "stage/effects/BaseCamera.h"

namespace zarvo {

void Game::SetStadiumIndex(int stadiumIndex) {
  // The lookup comes first: if at() throws, the venue and the index both keep their old values. An
  // index of -1 becomes a huge unsigned number and throws as well.
  venueID = Database::GetConcertVenues().at(static_cast<std::size_t>(stadiumIndex)).ID;
  mCurStadiumIndex = stadiumIndex;
}

void Game::SetSelectedSongDifficultyInfo(std::string_view ID, int songIdxInStadium, Define::GAME_MODE mode) {
  mCurSongDiffID = ID;
  mSongIdxInStadium = songIdxInStadium;
  gameMode = mode;
  // Walks the catalogue until the lookup gives null. An unknown ID leaves the old index in place,
  // and if an ID occurs twice the last position wins.
  for (int index = 0; const SongDifficulty* difficulty = Database::GetSongDifficultyBy(index); ++index) {
    if (difficulty->ID == mCurSongDiffID) mCurSongDiffIndex = index;
  }
}

void Game::SetGameInfo() {
  // Has to run first, because it writes the difficultFile that the tutorial step then replaces
  // with its own chart. GameData points at the same SongInfo and so sees the replacement.
  FillSongInfo();
  if (TutorialManager::Tutorial() == Define::TUTORIAL::INGAME_PART_2)
    songInfo->difficultFile = std::string(Define::SONG_NAME[1]) + "_Tutorial";
}

void Game::FillSongInfo() {
  const SongDifficulty* difficulty = Database::GetSongDifficultyByID(mCurSongDiffID);
  // Looked up before anything is written, so the throw below leaves the previous song's info
  // whole.
  const SongsInVenues* song = Database::GetSongByDifficultyID(mCurSongDiffID);
  if (!song)
    throw ContentError(Define::DATABASE_NAME, "there is no song for the difficulty " + mCurSongDiffID);

  songInfo->songName = song->songName;
  songInfo->difficultFile = difficulty->levelDesign;
  songInfo->audios = song->audios;
  songInfo->colors = song->colors;
  // The catalogue has the last word on the mode, over what SetSelectedSongDifficultyInfo was
  // given.
  gameMode = difficulty->difficult;
  GameData::SetInfo(*songInfo);
}

void Game::LoadGameData() { GameData::LoadLevel(false); }

void Game::LoadNextGameData(int index, bool isLoadSong) {
  const SongDifficulty* difficulty = Database::GetSongDifficultyBy(index);
  // Checked before the choice changes, so an index past the end keeps the current difficulty.
  if (!difficulty)
    throw ContentError(Define::DATABASE_NAME, fmt::format("there is no difficulty number {}", index));

  mCurSongDiffIndex = index;
  mCurSongDiffID = difficulty->ID;
  if (isLoadSong) {
    FillSongInfo();
  } else {
    // The song stays the same here: name, audio and colours are kept, and only the chart and the
    // mode change. The old beats are cleared before the new chart is read.
    GameData::ClearBeatInfo();
    songInfo->difficultFile = difficulty->levelDesign;
    gameMode = difficulty->difficult;
  }
  LoadGameData();
}

const std::string& Game::GetCurrentSongName() const { return songInfo->songName; }

std::string Game::GetTextSongName() const { return Localization::Instance().GetString(songInfo->songName); }

std::string Game::GetTextGameMode() const { return Localization::Instance().GetDifficultyName(gameMode); }

Asset<Sprite> Game::GetSpriteRehearsal(std::string_view difficultyID) const {
  // Null when no sprite set is assigned, so callers must be ready for that.
  return rehearsalSprites ? rehearsalSprites->GetSprite(difficultyID) : nullptr;
}

void Game::StartGamePlay() {
  if (BaseCamera* base = BaseCamera::Instance()) {
    base->ActiveBaseCamera();
    if (gameCamera) base->InsertGameViewcameraInStack(*gameCamera);
  }
  ActiveStudioCamera(false);
  // Loaded before the state is set, so a ContentError keeps GameManager from starting; the cameras
  // have been switched by then.
  LoadGameData();
  if (TutorialManager::Tutorial() == Define::TUTORIAL::START) {
    TrackingManager::Instance().TrackLoadingTime();
    GameManager::Instance().SetState(Define::GAME_STATE::SCENARIO);
    // Follows SetState, so the tutorial updates with the scenario already set.
    TutorialManager::Instance()->UpdateState();
  } else {
    GameManager::Instance().SetState(Define::GAME_STATE::INIT);
  }
  Screen::SetNeverSleep(true);
}

void Game::DeactiveGamePlay() {
  if (gamePlay) gamePlay->SetActive(false);
  // Undoes the camera switch of StartGamePlay, so that the studio is seen again.
  ActiveStudioCamera(true);
}

void Game::ActiveStudioCamera(bool value) {
  if (studioCamera) studioCamera->Object().SetActive(value);
}

void Game::SetActiveGamView(bool isActive) {
  if (gameView) gameView->SetActive(isActive);
}

}  // namespace zarvo
