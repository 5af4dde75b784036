/*
 * Shows one archive fact at full size and steps between the earned ones. OnEnable turns Game's
 * archiveFactID into a position in the catalogue's list, and from then on indexArchive drives
 * Show, NextEarned and the report sent by OnDisable. That report covers the whole visit but names
 * only the fact shown last.
 */
#include "flow/archive/ViewArchiveEnlarged.h"

#include "core/catalogue/Database.h"
#include "core/profile/ProfileMgr.h"
#include "core/runtime/GameUtils.h"
#include "core/sprites/SpriteManager.h"
#include "core/text/Localization.h"
#include "flow/state/Game.h"
#include "flow/state/GameEventMgr.h"
#include "performance/sound/SFXManager.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "services/telemetry/PavixModule.h"

namespace zarvo {

void ViewArchiveEnlarged::Describe(Fields& fields) {
  fields.Required("imgFact", imgFact);
  fields.Required("textTitle", textTitle);
  fields.Required("textContent", textContent);
  fields.Required("objLeft", objLeft);
  fields.Required("objRight", objRight);
}

void ViewArchiveEnlarged::Expose(Actions& actions) {
  actions("OnClickLeft", &ViewArchiveEnlarged::OnClickLeft);
  actions("OnClickRight", &ViewArchiveEnlarged::OnClickRight);
}

void ViewArchiveEnlarged::OnEnable() {
  // Cleared first, so that a visit whose fact is not found sends no report from OnDisable.
  indexArchive = -1;
  const ArchiveFact* fact = Database::GetArchiveFact(Game::Instance().archiveFactID);
  if (!fact) return;
  visitTimeSpend = PavixModule::Instance().GetGamePlayTimeSpent();
  // The subtraction gives the fact's index, which holds only while GetArchiveFact returns a
  // pointer into this same list.
  Show(static_cast<int>(fact - Database::GetListArchiveFact().data()));
}

void ViewArchiveEnlarged::Update() {
  if (!GameUtils::Instance().IsActiveBackKey()) return;
  SFXManager::Instance()->Play(Define::SFX::UI_MENU_BACK);
  GameEventMgr::SendEvent("go_archive");
}

void ViewArchiveEnlarged::OnDisable() {
  const ArchiveFact* fact = FindAt(Database::GetListArchiveFact(), indexArchive);
  const PavixModule* telemetry = fact ? FindInstance<PavixModule>() : nullptr;
  if (!telemetry) return;
  PavixModule::SendBandHistoryBookContentsEvent(
      PavixModule::GetItemNameTracking(fact->ID),
      static_cast<int>(telemetry->GetGamePlayTimeSpent() - visitTimeSpend));
}

int ViewArchiveEnlarged::NextEarned(int step) const {
  // The loop ends when FindAt runs off either end of the list. With facts 0 and 3 earned and 3
  // shown, a step of -1 passes 2 and 1 and returns 0.
  for (int i = indexArchive + step; const ArchiveFact* fact = FindAt(Database::GetListArchiveFact(), i);
       i += step) {
    if (fact->isUnlocked) return i;
  }
  return -1;
}

void ViewArchiveEnlarged::Show(int index) {
  ArchiveFact* fact = FindAt(Database::GetListArchiveFact(), index);
  // An arrow with nowhere to go passes -1, and the current fact then stays.
  if (!fact) return;
  indexArchive = index;
  imgFact->sprite = SpriteManager::Instance().GetArchiveMemorySprite(fact->SPR_ID_LARGE);
  textTitle->SetText(Localization::Instance().GetString(fact->STR_ID));
  textContent->SetText(Localization::Instance().GetString(fact->STR_ID_CONTENT));
  // The arrows reach facts whose tiles were never tapped, so the new mark is cleared here as well.
  if (fact->newStatus == Define::NEW_STATUS::NEW) {
    fact->newStatus = Define::NEW_STATUS::DONE;
    ProfileMgr::Instance().Save();
  }
  // NextEarned counts from indexArchive, so this must follow its update above.
  objLeft->SetActive(NextEarned(-1) != -1);
  objRight->SetActive(NextEarned(1) != -1);
}

}  // namespace zarvo
