/*
 * Shows the score as a number, as the length of a bar and as the discs won. MeasureScoreBar takes
 * from the layout where each disc sits, UpdateScore turns the score into a length between those
 * points, and RevealDisc celebrates a disc when its threshold is reached. Whether a disc object is
 * active doubles as the record that it was won, so ResetScoreBar must clear the discs before a new
 * song.
 */
#include "core/runtime/GameUtils.h"
#include "flow/state/Game.h"
#include "performance/score/ScoreManager.h"
#include "performance/screens/ViewInGame.h"
#include "performance/sound/SFXManager.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Box.h"

namespace zarvo {
namespace {

constexpr float kDiscFadeSeconds = 2;
// The effect at the end of the fill needs a bar of this length, and sits that far inside its end.
constexpr float kLeastLengthForEffect = 10;
constexpr float kEffectInset = 5;

}  // namespace

void ViewInGame::UpdateScore(int score) {
  textScore->SetNumber(score);
  GameUtils::UpdateTextUnderlay(*textScore);

  const ScoreManager& manager = *ScoreManager::Instance();
  const std::array thresholds = {manager.GetScoreSilver(), manager.GetScoreGold(),
                                 manager.GetScorePlatinum()};
  if (const auto length =
          ScoreBarLength(score, thresholds, {barScaleSilver, barScaleGold, barScalePlatinum})) {
    UpdateScoreBar(*length);
  }

  // Of several discs won at once, only the best is celebrated.
  const auto won = std::ranges::count_if(thresholds, [score](int threshold) { return score >= threshold; });
  // The count picks the best disc only if the thresholds rise from silver to platinum. With 1000,
  // 2000 and 3000, a jump from 900 to 2100 gives 2: silver is just shown and gold is revealed. In
  // the next frame gold is active, so nothing is celebrated twice.
  if (won == 0 || discs[won - 1].disc->IsActiveSelf()) return;
  for (int i = 0; i < won - 1; ++i) discs[i].Show(true);
  RevealDisc(discs[won - 1]);
}

void ViewInGame::UpdateScoreBar(float progress) {
  scoreFill->size.x = progress;
  // A short bar returns here and leaves the effect as it was, which is why ResetScoreBar hides it
  // itself.
  if (progress <= kLeastLengthForEffect) return;
  fillEndEffect->Object().SetActive(true);
  fillEndEffect->pos.x = std::max(0.0f, progress - kEffectInset);
}

void ViewInGame::ResetScoreBar() {
  UpdateScoreBar(0);
  fillEndEffect->Object().SetActive(false);
  for (const Disc& disc : discs) disc.Show(false);
}

void ViewInGame::MeasureScoreBar() {
  // A container is placed by its left side, so one at 100 with a width of 40 has its middle at
  // 120. The bar ends there when that disc is won.
  const auto middleOf = [](const Disc& disc) { return disc.container->pos.x + disc.container->Size().x / 2; };
  barScaleSilver = middleOf(discs[0]);
  barScaleGold = middleOf(discs[1]);
  barScalePlatinum = gradientBar->Size().x;
}

void ViewInGame::RevealDisc(const Disc& disc) {
  // The disc is made active at once and only then turned invisible for the fade, so UpdateScore
  // already sees it as won during the two seconds.
  disc.Show(true);
  GameUtils::SetInvisibleObject(*disc.disc);
  GameUtils::FadeInObj(*disc.disc, kDiscFadeSeconds);
  disc.gain->Play();

  SFXManager& sound = *SFXManager::Instance();
  sound.PlayRandomCrowdCheer();
  // A rehearsal gets the cheer but not the sound of an earned disc.
  if (Game::Instance().GetIngameMode() != Define::INGAME_MODE::REHEARSAL)
    sound.Play(Define::SFX::UI_EARN_DISC_IN_GAME);
}

void ViewInGame::Disc::Show(bool won) const {
  disc->SetActive(won);
  mark->SetActive(!won);
}

void ViewInGame::Disc::Describe(Fields& fields) {
  fields.Required("container", container);
  fields.Required("disc", disc);
  fields.Required("mark", mark);
  fields.Required("gain", gain);
}

}  // namespace zarvo
