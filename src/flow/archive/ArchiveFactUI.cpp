/*
 * Draws one archive tile from an ArchiveFact and answers a tap on it. UpdateInfo fills the whole
 * tile, while UpdateStatus alone redraws the lock and the new mark. Both only read the record, so
 * RefreshFact must have set isUnlocked and newStatus beforehand.
 */
#include "flow/archive/ArchiveFactUI.h"

#include "core/catalogue/Database.h"
#include "core/profile/ProfileMgr.h"
#include "core/sprites/SpriteManager.h"
#include "core/text/Localization.h"
#include "flow/state/Game.h"
#include "flow/state/GameEventMgr.h"
#include "performance/sound/SFXManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace zarvo {

void ArchiveFactUI::Describe(Fields& fields) {
  fields.Required("btnArchiveFact", btnArchiveFact);
  fields.Required("imgFact", imgFact);
  fields.Required("objectUnlockOverlay", objectUnlockOverlay);
  fields.Required("objectLockOverlay", objectLockOverlay);
  fields.Required("textTitle", textTitle);
  fields.Required("textDifficultyRequired", textDifficultyRequired);
  fields.Required("discRequired", discRequired);
  fields("listSpriteDisc", listSpriteDisc);
  fields.Required("objtNote", objtNote);
}

void ArchiveFactUI::UpdateInfo(const ArchiveFact& fact) {
  UpdateStatus(fact);
  UpdateRequired(fact);
  textTitle->SetText(Localization::Instance().GetString(fact.STR_ID));
  imgFact->sprite = SpriteManager::Instance().GetArchiveThumbnailSprite(fact.SPR_ID_SMALL);
}

void ArchiveFactUI::UpdateStatus(const ArchiveFact& fact) {
  objectLockOverlay->SetActive(!fact.isUnlocked);
  objectUnlockOverlay->SetActive(fact.isUnlocked);
  objtNote->SetActive(fact.newStatus == Define::NEW_STATUS::NEW);
}

void ArchiveFactUI::UpdateRequired(const ArchiveFact& fact) {
  textDifficultyRequired->SetText(Localization::Instance().GetDifficultyName(fact.DIFFICULTY_REQUIRED));
  // The sprites start at silver, so the required disc is shifted down by one: a value of 2 picks
  // entry 1, gold. A value of 0 gives -1, which finds nothing and leaves the image as it was.
  if (const auto* disc = FindAt(listSpriteDisc, ToInt(fact.DISC_REQUIRED) - 1)) discRequired->sprite = *disc;
}

// Locked tiles have a listener too, so the lock is checked here. DONE is final for the mark, since
// RefreshFact raises only NONE to NEW.
void ArchiveFactUI::OnClick(std::string_view factID) {
  ArchiveFact* fact = Database::GetArchiveFact(factID);
  if (!fact || !fact->isUnlocked) return;
  SFXManager::Instance()->Play(Define::SFX::UI_MENU_SELECT);
  GameEventMgr::SendEvent("go_archive_enlraged");
  Game::Instance().archiveFactID = factID;
  fact->newStatus = Define::NEW_STATUS::DONE;
  ProfileMgr::Instance().Save();
}

}  // namespace zarvo
