// The two counts of the results screen: the score past its discs, and the coins.

#include "career/results/Flights.h"
#include "career/results/TopBarUI.h"
#include "career/results/ViewEndGame.h"
#include "core/runtime/GameUtils.h"
#include "performance/control/GameManager.h"
#include "performance/score/ScoreManager.h"
#include "performance/screens/ScreenRules.h"
#include "performance/sound/SFXManager.h"
#include "platform/anim/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Box.h"

namespace zarvo {
namespace {

using Define::SFX;

constexpr float TIME_ANIM_SCORE = 1;
constexpr float ANIM_DURATION = 1;
constexpr float kShortPause = 0.1f;
constexpr float kSecondsBetweenCoins = 0.1f;
constexpr SFX kDiscSounds[] = {SFX::UI_EARN_DISC_SILVER, SFX::UI_EARN_DISC_GOLD, SFX::UI_EARN_DISC_PLATINUM};

// Multiplies as double because a float cannot hold every large int exactly; at progress 1 the
// result is exactly the total. For 2501 at 0.5, 1250.5 rounds to 1251.
int ShareOf(int total, float progress) {
  return static_cast<int>(std::lround(total * static_cast<double>(progress)));
}

}  // namespace

void ViewEndGame::TallyScore() {
  SFXManager::Instance()->PlayBackGround(SFX::UI_SCORE_TALLY);
  const auto show = [this](float progress) {
    const int score = ShareOf(result_->mScore, progress);
    textScore->SetNumber(score);
    GameUtils::UpdateTextUnderlay(*textScore);
    UpdateScoreBar(score);
  };
  Animate(TIME_ANIM_SCORE, show).OnComplete([this] {
    SFXManager::Instance()->FadeOutBG();
    const int newDiscs = result_->mDiscCollect;
    if (newDiscs > 0) topbarUI->UpdateDisc(newDiscs);
    // The timer gets its duration only when the count has ended, so the pause before INIT_REWARD
    // starts here. It is longer when the top bar has discs to add.
    timerControl.SetDuration(newDiscs > 0 ? Define::WAIT_FOR_SECOND : kShortPause);
  });
}

void ViewEndGame::UpdateScoreBar(int score) {
  // The silver and gold marks end half a container's width past its position; platinum ends at the
  // full width of the bar, which is also used when no length comes back.
  const auto lengthTo = [](const Tier& tier) { return tier.container->pos.x + tier.container->Size().x / 2; };
  const float barScalePlatinum = gradientBar->Size().x;
  const ScoreManager& scores = *ScoreManager::Instance();
  barFill->size.x =
      ScoreBarLength(score, {scores.GetScoreSilver(), scores.GetScoreGold(), scores.GetScorePlatinum()},
                     {lengthTo(discs[0]), lengthTo(discs[1]), barScalePlatinum})
          .value_or(barScalePlatinum);

  // Tiers count from 0 here, so no disc gives -1 and silver gives 0.
  const int reached = ToInt(GameManager::Instance().GetDiscGained(score)) - 1;
  // This runs on each step of the count. The disc's active flag makes sure that a tier is awarded
  // once.
  if (reached >= 0 && !discs.at(reached).disc->IsActiveSelf()) AwardDisc(reached);
}

// Discs that the score has jumped past appear without a word.
void ViewEndGame::AwardDisc(int tier) {
  for (int shown = 0; shown <= tier; ++shown) discs.at(shown).SetReached(true);
  SFXManager::Instance()->Play(kDiscSounds[tier]);
  // A tier held before is shown and heard but does not fly. With an old best of 1, tier 0 stops
  // here and tier 1 goes on. If the score jumps two new tiers in one step, one disc flies, while
  // the top bar still adds both.
  if (ToInt(result_->currentDiscCollected) > tier) return;

  const Tier& awarded = discs.at(tier);
  awarded.gain->Play();
  FlyDisc(*awarded.flightTemplate, *flights, *awarded.container, *discTartgetPos,
          [this] { discAnim->SetTrigger("TriggerGlow"); });
}

void ViewEndGame::TallyCoins() {
  coinTimer.SetDuration(kSecondsBetweenCoins);
  coinAnim->SetTrigger("TriggerGlow");
  SFXManager::Instance()->Play(SFX::UI_COLLECT_COINS);
  const auto show = [this](float progress) {
    rewardCoinsScript->SetCoins(ShareOf(result_->mCoin, progress));
    coinTimer.Update(Time::Delta());
    // At most one coin leaves per frame, about ten in the whole second. Their number does not
    // depend on the amount earned.
    if (!coinTimer.JustFinished()) return;
    FlyCoin(*coinTemplate, *flights, *rewardCoinsScript->Object().Get<Box>(), *coinTartgetPos);
    coinTimer.Reset();
  };
  Animate(ANIM_DURATION, show).OnComplete([this] {
    topbarUI->UpdateCoin(result_->mCoin);
    // The glow outlasts the count by a second, as coins are still landing.
    After(ANIM_DURATION, [this] { coinAnim->SetTrigger("TriggerGlowEnd"); });
  });
}

}  // namespace zarvo
