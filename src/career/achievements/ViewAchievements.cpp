/*
 * Runs the achievements screen. Awake creates one row per achievement type, and each later opening
 * brings the manager's flags up to date and fills the same rows again. Update watches for the back
 * key and sends the event that leaves the screen.
 */
#include "career/achievements/ViewAchievements.h"

#include "career/achievements/AchievementItem.h"
#include "career/achievements/AchievementManager.h"
#include "core/catalogue/Records.h"
#include "core/runtime/GameUtils.h"
#include "core/text/Localization.h"
#include "flow/state/Game.h"
#include "flow/state/GameEventMgr.h"
#include "flow/tutorial/TutorialManager.h"
#include "performance/sound/SFXManager.h"
#include "platform/scene/Templates.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace zarvo {
namespace {

constexpr int kRows = ToInt(Define::ACHIEVEMENT_TYPE::ACHIEVEMENT_TYPE_COUNT);
// The result of GetAchievementsCompleted when every tier of every type is reached.
constexpr int kAllTiers = kRows * Define::ACHIEVEMENT_TIER_MAX;

}  // namespace

int ViewAchievements::GetAchievementsCompleted() {
  int reached = 0;
  // Reached tiers count whether or not their coins have been claimed.
  for (const AchievementItemInfo& info : AchievementManager::Instance().GetAchievementItemList())
    reached += static_cast<int>(std::ranges::count(info.isComplete, true));
  return reached;
}

void ViewAchievements::UpdateTotalProgress() {
  const int reached = GetAchievementsCompleted();
  const Localization& texts = Localization::Instance();
  ProgressTxt->SetText(reached < kAllTiers
                           ? texts.GetString("STR_ACHIEVEMENT_TOTAL_PROGRESS", reached, kAllTiers)
                           : texts.GetString("STR_ACHIEVEMENT_COMPLETE_ALL"));
  // The cast keeps this from being an integer division, which would give 0 until the last tier was
  // reached.
  totalFill_->amount = static_cast<float>(reached) / kAllTiers;
}

void ViewAchievements::Describe(Fields& fields) {
  fields.Required("Container", Container);
  fields.Required("rowTemplate", rowTemplate_);
  fields.Required("TitleTxt", TitleTxt);
  fields.Required("ProgressTxt", ProgressTxt);
  fields.Required("totalFill", totalFill_);
}

void ViewAchievements::Awake() {
  // The rows are made once, in type order, so that a row's index is also its index in the
  // manager's list.
  for (int row = 0; row < kRows; ++row)
    AchievementScripts.emplace_back(&Instantiate(*rowTemplate_, Container));
}

void ViewAchievements::OnEnable() {
  // While isFirst is set, enabling the screen only clears it: the view state, the tutorial and the
  // career are left alone.
  if (std::exchange(isFirst, false)) return;
  Game::Instance().SetViewState(Define::VIEW::ACHIVEMENT);
  TutorialManager::Instance()->SetEnterAchivement();
  AchievementManager& achievements = AchievementManager::Instance();
  // Has to come before the total and the rows, which both read the completed flags that it sets.
  // It also saves the career on each such opening.
  achievements.SynDataAchievement();
  UpdateTotalProgress();
  for (int row = 0; row < kRows; ++row)
    AchievementScripts[row]->SetItemData(achievements.GetAchievementItemList().at(row));
}

void ViewAchievements::Update() {
  if (!GameUtils::Instance().IsActiveBackKey()) return;
  SFXManager::Instance()->Play(Define::SFX::UI_MENU_BACK);
  GameEventMgr::SendEvent("achievement_to_main_menu");
}

}  // namespace zarvo
