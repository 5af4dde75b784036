/*
 * Runs the screen over a performance. Start prepares the screen and a stock of praise popups; from
 * then on Update reads the score and rock points from ScoreManager in each frame of play and
 * passes them to the score bar and the rock meter. Praise comes from two pools whose popups are
 * free while inactive. Pausing is left to GameManager, whether it comes from the button, the back
 * key or the app going to the background.
 */
#include "performance/screens/ViewInGame.h"

#include "core/runtime/TimerConvert.h"
#include "flow/loading/LoadingManager.h"
#include "flow/popups/AndroidToast.h"
#include "flow/state/Game.h"
#include "flow/state/GameEventMgr.h"
#include "flow/tutorial/TutorialManager.h"
#include "performance/control/GameManager.h"
#include "performance/score/ScoreFigure.h"
#include "performance/score/ScoreManager.h"
#include "performance/sound/SFXManager.h"
#include "platform/anim/Animator.h"
#include "platform/device/Application.h"
#include "platform/device/Input.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Templates.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Box.h"
#include "stage/cameras/RunningShots.h"

namespace zarvo {
namespace {

using Define::GAME_STATE;

constexpr std::string_view kPerfectKey = "STR_PERFECT";
constexpr std::string_view kGreatKey = "STR_GREAT";
constexpr float kPraiseSeconds = 0.35f;
// As many as the densest chart has up at once, so that none is made in mid-song.
constexpr int kPraisesAhead = 6;

// A special move counts as play, so the score, the meter and the song timer go on being updated
// during it.
bool IsPlaying(GAME_STATE state) { return state == GAME_STATE::INGAME || state == GAME_STATE::SPECIAL_MOVE; }

}  // namespace

void ViewInGame::Init() {
  scoreBar->SetActive(Game::Instance().GetIngameMode() != Define::INGAME_MODE::REHEARSAL);
  // The score bar appears from the tutorial step STUDIO_1 on and the rock meter from
  // INGAME_POPUP_SPECIAL_MOVE on, which relies on the order of the enum's values.
  scoreBarParent->SetActive(TutorialManager::Tutorial() >= Define::TUTORIAL::STUDIO_1);
  rockBarAnim->Object().SetActive(TutorialManager::Tutorial() >= Define::TUTORIAL::INGAME_POPUP_SPECIAL_MOVE);
  textSongTimer->SetText("Time : 00:00:00.000");
  textScore->SetNumber(0);
  // The disc positions have to be measured before the first UpdateScore, because the lengths are 0
  // until then and the bar would not grow.
  MeasureScoreBar();
  ResetScoreBar();
  InitRockFill();
  ShowDebugPanel();
}

void ViewInGame::UpdateUI() {
  const ScoreManager& score = *ScoreManager::Instance();
  UpdateScore(score.GetScore());
  // UpdateRockPoint also starts the special move, so while the meter is hidden this path starts
  // none.
  if (rockBarAnim->Object().IsActiveSelf()) UpdateRockPoint(score.GetRockPointPercent());
}

void ViewInGame::ShowTextPerfect() {
  SceneObject& popup = listPerfectObject.Take(*praiseParent, kPerfectKey);
  // The streak is written while the popup is still inactive, so it does not appear with the number
  // from its last use.
  popup.Get<PerfectText>()->SetComboText(ScoreManager::Instance()->GetStreakPerfect());
  ShowPraise(popup, "Text_Perfect");
}

void ViewInGame::ShowTextGreat() { ShowPraise(listGreatObject.Take(*praiseParent, kGreatKey), "Text_Great"); }

void ViewInGame::PreloadUIVFX() {
  for (const Disc& disc : discs) disc.gain->Play();
  rockBarParticle->Play();
  specialMoveLoop->Play();
}

void ViewInGame::StopAllUIVFX() {
  for (const Disc& disc : discs) disc.gain->Stop();
  rockBarParticle->Stop();
  specialMoveLoop->Stop();
}

void ViewInGame::OnClickPause() {
  // The tutorial can forbid the pause, and then the player is told so. A refusal by CanPause is
  // silent.
  if (TutorialManager::IsNeedPause()) return AndroidToast::ShowCannotBack();
  if (!GameManager::Instance().CanPause()) return;
  // Unscaled, the sound's timer does not depend on the time scale, which a pause may have changed.
  GameManager::Instance().OnPauseGame();
  // In the next frame, since the pause menu stops all effects as it comes up.
  After(0, [] { SFXManager::Instance()->Play(Define::SFX::UI_MESSAGE_POP_UP); }).SetUnscaled();
}

void ViewInGame::SkipTutorial() {
  GameManager::Instance().SetStateNone();
  // The time scale is global, so a slowed or stopped scale would otherwise last into the main
  // menu.
  Time::SetScale(1);
  LoadingManager::Instance().StartLoadingToExitAP(Define::VIEW::MAIN_MENU);
  GameEventMgr::SendEvent("ingame_to_waiting");
  TutorialManager::Instance()->SkipTutorial();
}

void ViewInGame::UpdateSongTimerText(float time) {
  if (!Define::IsShowDebugInfo()) return;
  // Outside play and the end of the game the timer keeps its last reading, while the song and
  // camera text below is still refreshed.
  if (const GameManager& manager = GameManager::Instance();
      IsPlaying(manager.GetState()) || manager.IsEndgame()) {
    textSongTimer->SetText("Time :" + TimerConvert::FloatToTime(time, "hh':'mm':'ss'.'fff"));
  }
  textCamera->SetText("Song : " + Game::Instance().GetTextSongName() + "\n" + DescribeRunningShots());
}

void ViewInGame::Describe(Fields& fields) {
  fields.Required("textScore", textScore);
  fields.Required("scoreBarParent", scoreBarParent);
  fields.Required("scoreBar", scoreBar);
  fields.Required("scoreFill", scoreFill);
  fields.Required("fillEndEffect", fillEndEffect);
  fields.Required("gradientBar", gradientBar);
  fields.Required("discs", discs);
  fields.Required("rockFills", rockFills);
  fields.Required("rockBlink", rockBlink);
  fields.Required("rockBarAnim", rockBarAnim);
  fields.Required("rockBarParticle", rockBarParticle);
  fields.Required("specialMoveLoop", specialMoveLoop);
  fields("rockEmptyColor", rockEmptyColor);
  fields("rockFillColor", rockFillColor);
  fields("TIME_BLINK", TIME_BLINK);
  fields.Required("praiseParent", praiseParent);
  // Each pool's model is a template that Grow copies; the popups on show are the copies.
  fields.Required("perfectTemplate", listPerfectObject.model);
  fields.Required("greatTemplate", listGreatObject.model);
  fields.Required("btnSkipTutorial", btnSkipTutorial);
  fields.Required("debugPanel", debugPanel);
  fields.Required("textSongTimer", textSongTimer);
  fields.Required("textCamera", textCamera);
}

void ViewInGame::Expose(Actions& actions) {
  actions("OnClickPause", &ViewInGame::OnClickPause);
  actions("InitRockFill", &ViewInGame::InitRockFill);
  actions("SkipTutorial", &ViewInGame::SkipTutorial);
}

void ViewInGame::OnEnable() {
  Game& game = Game::Instance();
  if (!game.m_IsInitData) return;
  game.SetViewState(Define::VIEW::INGAME);
  game.DestroyObjInit();
  // The skip button needs both cheats and an unfinished tutorial.
  btnSkipTutorial->SetActive(Define::ENABLE_CHEAT() && TutorialManager::Tutorial() != Define::TUTORIAL::DONE);
}

void ViewInGame::Start() {
  Init();
  // The blink fades out and back for as long as the screen lives, one way in TIME_BLINK seconds,
  // so a full cycle takes 0.4 seconds at the default of 0.2. The meter shows or hides it by
  // switching its object on or off, without touching this tween.
  Animate(TIME_BLINK, [this](float progress) {
    rockBlink->color.a = 1 - progress;
  }).SetLoops(Tween::kForever, /*yoyo=*/true);
  // Makes the instances during setup, six for each pool. Grow leaves them inactive, so Take can
  // hand them out at once.
  for (int i = 0; i < kPraisesAhead; ++i) {
    listPerfectObject.Grow(*praiseParent, kPerfectKey);
    listGreatObject.Grow(*praiseParent, kGreatKey);
  }
}

void ViewInGame::Update() {
  // Comes before the test of the state, so the back key reaches OnClickPause, with its own checks,
  // in any state.
  if (Input::KeyDown(Key::Escape)) OnClickPause();
  if (!IsPlaying(GameManager::Instance().GetState())) return;
  // A window goes on running in the background, and may have gone there while the song was loading.
  if (Application::IsInBackground()) GameManager::Instance().OnPauseGame();
  ShowDebugPanel();
  UpdateUI();
}

void ViewInGame::OnApplicationPause(bool paused) {
  // Calls OnPauseGame directly, without the tutorial and CanPause checks that a press of the
  // button goes through.
  if (paused && Game::Instance().m_IsInitData) GameManager::Instance().OnPauseGame();
}

SceneObject& ViewInGame::PraisePool::Grow(SceneObject& parent, std::string_view key) {
  // The reference is to the popup itself and not to its slot in the vector, so it stays good when
  // the vector grows and moves its handles.
  SceneObject& popup = *popups.emplace_back(&Instantiate(*model, &parent));
  popup.SetName(key);
  popup.SetActive(false);
  return popup;
}

SceneObject& ViewInGame::PraisePool::Take(SceneObject& parent, std::string_view key) {
  // Gives the first inactive popup and makes a new one only when all are showing. The popup is
  // still inactive when returned, so it must be shown before the next Take, or that call would
  // give the same one again.
  const auto free =
      std::ranges::find_if(popups, [](const SceneObject* popup) { return !popup->IsActiveSelf(); });
  return free != popups.end() ? **free : Grow(parent, key);
}

void ViewInGame::ShowPraise(SceneObject& popup, std::string_view clip) {
  // Moves the popup behind all its siblings in the order of children, so the newest praise comes
  // last.
  popup.SetSiblingIndex(static_cast<int>(praiseParent->Children().size()));
  popup.SetActive(true);
  Animator& animator = *popup.Get<Animator>();
  animator.Play(clip);
  // Switching the popup off is what returns it to its pool. After 0.35 seconds it is free again,
  // so the clip has to fit into that time.
  animator.After(kPraiseSeconds, [&popup] { popup.SetActive(false); });
}

void ViewInGame::ShowDebugPanel() const {
  debugPanel->SetActive(Define::IsShowDebugInfo() && Define::ENABLE_CHEAT());
}

}  // namespace zarvo
