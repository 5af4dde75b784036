/*
 * Runs the results ceremony as a chain of states. SetState does a state's work on entry and
 * usually starts a timer; Update polls that timer each frame and moves on when it ends. The path
 * is score count, tiles, up to two announcements, coins, then buttons. SongResult holds the
 * numbers and stores them as the states pass, and the tweens in TallyScore and TallyCoins only
 * display them. OnDisable clears what a showing has made.
 */
#include "career/results/ViewEndGame.h"

#include "career/results/TopBarUI.h"
#include "core/catalogue/Database.h"
#include "core/profile/ProfileMgr.h"
#include "core/runtime/GameUtils.h"
#include "flow/popups/AndroidToast.h"
#include "flow/state/Game.h"
#include "flow/state/GameEventMgr.h"
#include "flow/tutorial/TutorialManager.h"
#include "performance/control/GameManager.h"
#include "performance/sound/SFXManager.h"
#include "platform/anim/Animator.h"
#include "platform/device/Input.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Templates.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Box.h"
#include "platform/ui/screens/Popups.h"

namespace zarvo {
namespace {

using enum ViewEndGame::END_STATE;

constexpr float TIME_SHOW_POPUP = 1.5f;
// Covers the one second in which coins are launched and the 1.5 s flight of the last one.
constexpr float TIME_REWARD_COIN = 2.5f;
constexpr float SCALE_TITLE = 0.73f;

void Show(Reward& tile) {
  tile.Object().SetActive(true);
  tile.PlayEffect();
}

}  // namespace

void ViewEndGame::SetState(END_STATE state) {
  // Set before the work, because INIT and INIT_REWARD enter the next state from inside this call,
  // and that later state must be the one that remains.
  mState = state;
  switch (state) {
    case INIT:
      Init();
      // Without points there is nothing to count or hand out, so the buttons appear at once.
      return SetState(result_->mScore > 0 ? ANIM_SCORE_DISC : FINISHED);
    case ANIM_SCORE_DISC:
      return TallyScore();
    case INIT_REWARD:
      // Must come before MakeTiles, which reads the two flags that this sets.
      result_->RecordDisc();
      MakeTiles();
      return SetState(UNLOCK_ARCHIVE);
    case UNLOCK_ARCHIVE:
      return Announce(archiveTile_, REWARD_TYPE::ARCHIVE);
    case UNLOCK_SONG:
      return Announce(songTile_, REWARD_TYPE::SONG);
    case HIDE_POPUP_ARCHIVE:
    case HIDE_POPUP_SONG:
      Popups::Hide(Define::POPUP_REWARD);
      return timerControl.SetDuration(Define::WAIT_FOR_HALFSECOND);
    case REWARD_COIN:
      Show(*rewardCoinsScript);
      result_->RecordBests();
      TallyCoins();
      return timerControl.SetDuration(TIME_REWARD_COIN);
    case FINISHED:
      ShowButtons(true);
      // Does nothing more if the result has already been paid.
      return result_->PayOut();
  }
}

void ViewEndGame::Init() {
  Game& game = Game::Instance();
  game.SetViewState(Define::VIEW::RESULT);
  // Takes the old bests before any step of this showing can overwrite them.
  result_.emplace();
  // Drops a wait left from an earlier showing, which could otherwise end the score count early.
  timerControl = {};

  // The profile is not paid yet, so this shows the old amounts from which the tallies count on.
  topbarUI->UpdateResources();
  objTextReward->SetActive(false);
  ShowButtons(false);
  barFill->size.x = 0;
  textScore->SetNumber(0);
  for (const Tier& tier : discs) tier.SetReached(false);
  textSubTitle->SetText(game.GetTextSongName() + " - " + game.GetTextGameMode());
}

void ViewEndGame::MakeTiles() {
  objTextReward->SetActive(true);
  // A null tile means that nothing was opened; Announce and UpdateAnnouncement take it as the sign
  // to skip that state.
  archiveTile_ = result_->opensFact ? &MakeTile("rewardArchive", REWARD_TYPE::ARCHIVE) : nullptr;
  songTile_ = result_->opensDifficulty ? &MakeTile("rewardSong", REWARD_TYPE::SONG) : nullptr;
  rewardCoinsScript = &MakeTile("rewardCoin", REWARD_TYPE::COINS);
}

Reward& ViewEndGame::MakeTile(std::string_view name, REWARD_TYPE type) {
  // The list is what OnDisable goes through to destroy the tiles, so a tile made elsewhere would
  // stay behind.
  Reward& tile = *mRewardItemList.emplace_back(&Instantiate(*rewardTemplate, RewardContainer));
  tile.Object().SetName(name);
  tile.Init(type);
  return tile;
}

void ViewEndGame::Announce(const Reward* tile, REWARD_TYPE type) {
  // Starts no timer; the next Update finds the null tile too and moves on.
  if (!tile) return;
  Popups::Show<Reward>(Define::POPUP_REWARD).Init(type);
  SFXManager::Instance()->Play(Define::SFX::UI_NEW_REWARD_POPUP);
  timerControl.SetDuration(TIME_SHOW_POPUP);
}

void ViewEndGame::UpdateAnnouncement(Reward* tile, END_STATE hide, END_STATE skip) {
  // If only a difficulty opened, UNLOCK_ARCHIVE passes straight to UNLOCK_SONG, whose popup stays
  // for 1.5 s before its tile appears and HIDE_POPUP_SONG begins.
  if (!tile) return SetState(skip);
  if (!IsWaitOver()) return;
  Show(*tile);
  SetState(hide);
}

bool ViewEndGame::IsWaitOver() {
  // Asking also advances the timer, so this may be called only once per frame; each case in Update
  // does so at most once.
  timerControl.Update(Time::Delta());
  return timerControl.JustFinished();
}

void ViewEndGame::ShowButtons(bool shown) const {
  btnBackMenu->SetActive(shown);
  btnNext->SetActive(shown);
}

void ViewEndGame::OnNext() { GameManager::Instance().OnNext(); }

void ViewEndGame::OnBackToMainMenu() {
  GameManager::Instance().OnBackToMainMenu();
  GameEventMgr::SendEvent("Back to Waiting");
}

void ViewEndGame::OnBackKey() {
  if (TutorialManager::IsStepInMenu() || TutorialManager::Tutorial() == Define::TUTORIAL::INGAME_FREE)
    return AndroidToast::ShowCannotBack();
  // The player skips the ceremony, and keeps the prizes.
  result_->PayOut();
  Popups::Hide(Define::POPUP_REWARD);
  OnBackToMainMenu();
  SFXManager::Instance()->Play(Define::SFX::UI_MENU_BACK);
}

void ViewEndGame::Tier::Describe(Fields& fields) {
  fields.Required("container", container);
  fields.Required("disc", disc);
  fields.Required("mark", mark);
  fields.Required("gain", gain);
  fields.Required("flightTemplate", flightTemplate);
}

void ViewEndGame::Tier::SetReached(bool reached) const {
  // UpdateScoreBar reads this flag to tell whether the tier has been awarded.
  disc->SetActive(reached);
  mark->SetActive(!reached);
}

void ViewEndGame::Describe(Fields& fields) {
  fields.Required("transTitle", transTitle);
  fields.Required("btnBackMenu", btnBackMenu);
  fields.Required("btnNext", btnNext);
  fields.Required("textSubTitle", textSubTitle);
  fields.Required("textScore", textScore);
  fields.Required("topbarUI", topbarUI);
  fields.Required("barFill", barFill);
  fields.Required("gradientBar", gradientBar);
  fields.Required("discs", discs);
  fields.Required("discTartgetPos", discTartgetPos);
  fields.Required("coinTartgetPos", coinTartgetPos);
  fields.Required("discAnim", discAnim);
  fields.Required("coinAnim", coinAnim);
  fields.Required("coinTemplate", coinTemplate);
  fields.Required("flights", flights);
  fields.Required("objTextReward", objTextReward);
  fields.Required("RewardContainer", RewardContainer);
  fields.Required("rewardTemplate", rewardTemplate);
}

void ViewEndGame::Expose(Actions& actions) {
  actions("OnNext", &ViewEndGame::OnNext);
  actions("OnBackToMainMenu", &ViewEndGame::OnBackToMainMenu);
}

void ViewEndGame::OnEnable() {
  // Until the game's data is there, the ceremony does not start.
  if (!Game::Instance().m_IsInitData) return;
  GameUtils::ScaleTitle(*transTitle, SCALE_TITLE);
  SetState(INIT);
}

void ViewEndGame::Update() {
  switch (mState) {
    case ANIM_SCORE_DISC:
      if (IsWaitOver()) SetState(INIT_REWARD);
      break;
    case UNLOCK_ARCHIVE:
      UpdateAnnouncement(archiveTile_, HIDE_POPUP_ARCHIVE, UNLOCK_SONG);
      break;
    case HIDE_POPUP_ARCHIVE:
      if (IsWaitOver()) SetState(UNLOCK_SONG);
      break;
    case UNLOCK_SONG:
      UpdateAnnouncement(songTile_, HIDE_POPUP_SONG, REWARD_COIN);
      break;
    case HIDE_POPUP_SONG:
      if (IsWaitOver()) SetState(REWARD_COIN);
      break;
    case REWARD_COIN:
      if (IsWaitOver()) SetState(FINISHED);
      break;
    // FINISHED has no timer and waits for a button or the back key.
    default:
      break;
  }
  if (Input::KeyDown(Key::Escape)) OnBackKey();
}

void ViewEndGame::OnDisable() {
  // An empty result means that no showing was started, so there is nothing to clear.
  if (!std::exchange(result_, std::nullopt)) return;
  // The tallies read result_ on each step, and it is empty from here on, so they have to stop.
  KillTweens();
  for (Reward* tile : std::exchange(mRewardItemList, {})) {
    if (tile) tile->Object().Destroy();
  }
  for (const auto& flight : flights->Children()) flight->Destroy();
  // The screen may close after RecordDisc but before PayOut, so the profile's disc count is
  // brought in line here. The manager may already be gone, hence the check.
  if (ProfileMgr* profile = FindInstance<ProfileMgr>()) profile->Disc() = Database::GetCurrentDisc();
}

}  // namespace zarvo
