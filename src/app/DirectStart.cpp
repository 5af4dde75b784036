/*
 * Drops the player into one performance from whatever state the game is in. StartPerformance loads
 * the shared data if needed, resets the previous performance, hands the chosen song to Game and
 * GameData, and only then starts play and sends the event. DirectStart reaches it through a
 * routine that first waits a frame.
 */
#include "app/DirectStart.h"

#include "core/catalogue/Database.h"
#include "core/profile/ProfileMgr.h"
#include "core/text/Localization.h"
#include "flow/state/Game.h"
#include "flow/state/GameEventMgr.h"
#include "performance/chart/GameData.h"
#include "performance/control/GameManager.h"
#include "platform/assets/Bundle.h"
#include "platform/audio/AudioClip.h"
#include "platform/base/Error.h"
#include "platform/engine/EngineOptions.h"
#include "platform/scene/Scenes.h"

namespace zarvo {
namespace {

// Runs its body once per Game. The flag is set last, so a throw on the way leaves it unset and the
// next call starts over.
void InitData(Game& game) {
  if (game.m_IsInitData) return;
  ProfileMgr& profile = ProfileMgr::Instance();
  profile.InitSettings();
  Localization::Instance().Init();
  game.InitSoundSetting();
  Database::LoadData();
  profile.Init();
  game.m_IsInitData = true;
}

void LoadStems(const SongsInVenues& song) {
  // Cuts four characters without checking what they are, then lowers the rest: "STR_ABC" gives
  // "abc". A name shorter than four characters makes substr throw.
  const std::string code = ToLower(song.songName.substr(std::string_view("STR_").size()));
  const Bundle bundle(Resources::Locate("StreamingAssets/AssetBundles/Android/" + code));
  for (const std::string& stem : song.audios) {
    const std::string file = stem + std::string(AudioClip::kExtension);
    // A stem that the bundle lacks still takes a place, as null, so the clips keep the order of
    // song.audios.
    GameData::audioClipList().push_back(bundle.Has(file) ? AudioClip::Load(bundle.Read(file)) : nullptr);
  }
}

}  // namespace

void StartPerformance(std::string_view difficultyID) {
  Game& game = Game::Instance();
  InitData(game);
  // Looked up before the running performance is touched, so an unknown ID throws while that
  // performance is still intact.
  const SongsInVenues* song = Database::GetSongByDifficultyID(difficultyID);
  if (!song) throw ContentError(difficultyID, "there is no such difficulty");

  game.gamePlay->SetActive(true);
  if (!Scenes::Find("CommonVenue")) Scenes::Load("CommonVenue");
  GameManager::Instance().ResetData(/*isReplay=*/false);
  GameData::UnloadSong();

  game.SetStadiumIndex(Database::GetVenueIndexBy(song->concertVenuesID));
  game.SetSelectedSongDifficultyInfo(difficultyID,
                                     Database::GetSongIndexOfVenueBy(song->concertVenuesID, song->ID),
                                     Database::GetSongDifficultyByID(difficultyID)->difficult);
  game.SetGameInfo();
  LoadStems(*song);
  game.StartGamePlay();
  GameEventMgr::SendEvent(Define::GotoAP);
}

Routine DirectStart::StartOnceAllHaveStarted() {
  co_await NextFrame();
  // Song info that is already there means that something else has chosen a song during the first
  // frame, and it is left alone.
  if (!GameData::GetInfo()) StartPerformance(Global<EngineOptions>().Setting("difficulty", "SD001"));
}

}  // namespace zarvo
