/*
 * Builds the list of songs to rehearse and starts the one that is pressed. Start makes a cover for
 * each fitting record, and OnEnable refreshes those covers on later visits. A press passes the
 * venue, the song and the difficulty to Game before the loading into the performance begins.
 */
#include "flow/rehearsal/ViewRehearsal.h"

#include "core/catalogue/Database.h"
#include "flow/loading/LoadingManager.h"
#include "flow/rehearsal/RehearsalCover.h"
#include "flow/state/Game.h"
#include "flow/state/GameEventMgr.h"
#include "flow/tutorial/TutorialManager.h"
#include "performance/sound/SFXManager.h"
#include "platform/device/Input.h"
#include "platform/scene/Templates.h"
#include "platform/ui/controls/Button.h"

namespace zarvo {
namespace {

// Each song has a record per difficulty, so taking the easy one lists it once. The name is
// compared in lower case to keep tutorial levels out.
bool CanBeRehearsed(const SongDifficulty& record) {
  return record.difficult == Define::GAME_MODE::EASY &&
         !Contains(ToLower(record.levelDesign), Define::TutorialName);
}

}  // namespace

void ViewRehearsal::Describe(Fields& fields) {
  fields.Required("coverTemplate", coverTemplate_);
  fields.Required("rehearsalContainer", rehearsalContainer);
}

void ViewRehearsal::OnEnable() {
  if (!Game::Instance().m_IsInitData) return;
  Game::Instance().SetViewState(Define::VIEW::REHEARSAL);
  TutorialManager::Instance()->SetEnterRehearsal();
  // Until Start has run the list is empty and this does nothing; Start fills in the new covers
  // itself.
  for (const Handle<RehearsalCover>& cover : easyList) cover->UpdateInfo();
}

void ViewRehearsal::Start() {
  for (const SongDifficulty& record : Database::GetSongDifficulty()) {
    if (!CanBeRehearsed(record)) continue;
    RehearsalCover& cover = Instantiate(*coverTemplate_, rehearsalContainer);
    easyList.emplace_back(&cover);
    cover.Object().SetName(record.ID);
    cover.SongDifficultyID = record.ID;
    cover.SongTitle = Database::GetSongByID(record.songID)->songName;
    // The handler holds a reference to the database's own record, not a copy, so the records must
    // stay in place as long as the covers can be pressed.
    cover.button->onClick.Add(*this, [&record] { OnClickSongDifficulty(record); });
    cover.UpdateInfo();
  }
}

void ViewRehearsal::Update() {
  // The popup of the first visit answers the key itself.
  if (!Input::KeyDown(Key::Escape) || TutorialManager::Tutorial() == Define::TUTORIAL::STUDIO_REHEARSAL_POPUP)
    return;
  GameEventMgr::SendEvent("go_back");
  SFXManager::Instance()->Play(Define::SFX::UI_MENU_BACK);
}

void ViewRehearsal::OnClickSongDifficulty(const SongDifficulty& record) {
  const SongsInVenues& song = *Database::GetSongByID(record.songID);
  Game& game = Game::Instance();
  game.SetStadiumIndex(Database::GetVenueIndexBy(song.concertVenuesID));
  // The song is given by its index within its venue, so it means something only together with the
  // venue index set just before.
  game.SetSelectedSongDifficultyInfo(
      record.ID, Database::GetSongIndexOfVenueBy(song.concertVenuesID, song.ID), record.difficult);
  GameEventMgr::SendEvent("GotoAPLoading");
  LoadingManager::Instance().StartLoadingToEnterAP();
  game.ingameMode = Define::INGAME_MODE::REHEARSAL;
}

}  // namespace zarvo
