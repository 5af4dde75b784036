/*
 * Builds the archive's pages from the catalogue on the first real opening and refills the same
 * pages on later ones.
 */
#include "flow/archive/ViewArchive.h"

#include "career/results/TopBarUI.h"
#include "core/catalogue/Database.h"
#include "core/runtime/GameUtils.h"
#include "flow/archive/ArchiveUI.h"
#include "flow/state/Game.h"
#include "flow/state/GameEventMgr.h"
#include "flow/tutorial/TutorialManager.h"
#include "performance/sound/SFXManager.h"
#include "platform/scene/Templates.h"

namespace zarvo {

void ViewArchive::Describe(Fields& fields) {
  fields.Required("topBarUI", topBarUI);
  fields.Required("archiveContainer", archiveContainer);
  fields.Required("pageTemplate", pageTemplate_);
}

void ViewArchive::OnEnable() {
  if (std::exchange(isFirst_, false)) return;
  Game::Instance().SetViewState(Define::VIEW::ARCHIVE);
  TutorialManager::Instance()->SetEnterArchive();
  topBarUI->UpdateResources();

  const std::vector<Archive>& archives = Database::GetListArchive();
  // Taken before the loop, because the list grows inside it; asked again on each turn, it would be
  // true for the first page only.
  const bool isNew = listArchiveUI.empty();
  for (std::size_t i = 0; i < archives.size(); ++i) {
    if (isNew) {
      listArchiveUI.emplace_back(&Instantiate(*pageTemplate_, archiveContainer));
      listArchiveUI[i]->archiveIndex = static_cast<int>(i);
    }
    // Pages and records are matched by index, so the catalogue must not gain records after the
    // pages are made.
    listArchiveUI[i]->UpdateInfo(archives[i], /*bindButtons=*/isNew);
  }
}

void ViewArchive::Update() {
  if (!GameUtils::Instance().IsActiveBackKey()) return;
  SFXManager::Instance()->Play(Define::SFX::UI_MENU_BACK);
  GameEventMgr::SendEvent("archive_to_main_menu");
}

}  // namespace zarvo
