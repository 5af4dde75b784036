/*
 * Runs the rock meter through its cycle. While the song is played, the points fill one segment
 * after another and a blink marks the segment in progress; a full meter starts the special move,
 * during which UpdateFillPercent drains the segments again. EndSpecialMove then empties the meter
 * for the next round. Both directions share rockFillIndex, the segment now being filled or
 * drained.
 */
#include "performance/control/GameManager.h"
#include "performance/lanes/BoardGameManager.h"
#include "performance/notes/BeatManager.h"
#include "performance/score/ScoreManager.h"
#include "performance/screens/ViewInGame.h"
#include "performance/sound/SFXManager.h"
#include "platform/anim/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/graphics/Image.h"
#include "services/graphics/GameOptions.h"

namespace zarvo {

void ViewInGame::UpdateRockPoint(float percent) {
  if (!IsBoardInPlay()) return;
  rockBarAnim->SetFloat("SetPercent", percent);
  GameManager& manager = GameManager::Instance();
  // During a special move only the animator follows the points. The segments belong to
  // UpdateFillPercent then, and filling them here would work against the drain.
  if (manager.IsStateSpecialMove()) return;

  UpdateRockFill(percent);
  if (!ScoreManager::Instance()->IsRockFull()) return;
  OnActiveSpecialMove();
  for (int stem = 0; stem <= ToInt(Define::AUDIOS_INDEX::MERGE_OTHERS); ++stem)
    BeatManager::Instance().EnableNote(stem);
  manager.IncreaseSpecialMoveActiveCount();
}

void ViewInGame::UpdateRockFill(float percent) {
  if (percent > 0 && !GameManager::Instance().IsEndgame()) rockBlink->Object().SetActive(true);
  const int next = rockFillIndex + 1;
  // With ten segments and index 3, a percent of 0.45 passes 4/10, so segment 3 is coloured and the
  // blink moves to 4. Each call moves on by one segment at most, so a big jump is caught up over
  // several frames.
  if (percent < static_cast<float>(next) / static_cast<float>(rockFills.size())) return;
  next < std::ssize(rockFills) ? SetBlinkIndex(next) : RemoveBlink();
}

void ViewInGame::InitRockFill() {
  for (int i = 0; i < std::ssize(rockFills); ++i) ColorSegment(i, rockEmptyColor);
  SetBlinkIndex(0);
  RemoveBlink();
  // The points must be emptied along with the segments, or the next update would start filling the
  // meter again.
  if (ScoreManager* score = ScoreManager::Instance()) score->ResetRockPoint();
  rockBarParticle->Stop();
}

void ViewInGame::SetBlinkIndex(int index) {
  // Moving on colours the segment that is left behind. Index 0 means a fresh start, where nothing
  // has been filled yet.
  if (index != 0) ColorSegment(rockFillIndex, rockFillColor);
  rockFillIndex = index;
  // The blink is one image that is turned to the rotation of the current segment.
  rockBlink->Object().SetLocalRotation(rockFills.at(index)->Object().LocalRotation());
}

void ViewInGame::RemoveBlink() { rockBlink->Object().SetActive(false); }

void ViewInGame::OnActiveSpecialMove() {
  GameManager& manager = GameManager::Instance();
  // Only ordinary play can go over to the special move, so a call during one does not start it
  // again.
  if (manager.GetState() != Define::GAME_STATE::INGAME) return;
  SFXManager::Instance()->Play(Define::SFX_ROCK_BAR_FULL);
  SFXManager::Instance()->PlayRandomCrowdCheer();
  manager.SetStateSpecialMove();
  rockBarParticle->unscaled = false;
  rockBarParticle->Play();
  if (!GameOptions::IsLowProfile()) specialMoveLoop->Play();
}

void ViewInGame::UpdateFillPercent(float percent) {
  // With ten segments and index 8, a percent of 0.85 keeps segment 8 coloured, and 0.78 empties it
  // and moves to 7. At 0 the index goes straight back to the first segment, which is emptied too.
  if (percent <= static_cast<float>(rockFillIndex) / static_cast<float>(rockFills.size())) {
    ColorSegment(rockFillIndex, rockEmptyColor);
    rockFillIndex = percent > 0 ? std::max(rockFillIndex - 1, 0) : 0;
    if (percent <= 0) ColorSegment(0, rockEmptyColor);
  } else {
    ColorSegment(rockFillIndex, rockFillColor);
  }
}

void ViewInGame::EndSpecialMove() {
  specialMoveLoop->Stop();
  if (IsBoardInPlay()) InitRockFill();
}

bool ViewInGame::IsBoardInPlay() {
  const GameManager& manager = GameManager::Instance();
  // HasInstance has to come first, since the board may not exist when the meter is updated.
  return BoardGameManager::HasInstance() && !BoardGameManager::Instance().IsFadeInFadeOut() &&
         !manager.IsCheckEndGame() && !manager.IsEndgame();
}

void ViewInGame::ColorSegment(int index, Color color) const {
  Image& segment = *rockFills[index];
  // Takes over the colour but keeps the segment's own alpha.
  segment.color = color.WithAlpha(segment.color.a);
}

}  // namespace zarvo
