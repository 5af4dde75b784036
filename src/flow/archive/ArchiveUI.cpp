/*
 * Fills one archive page from an Archive record and passes the work down to two song sections,
 * which pass it on to their fact tiles. UpdateInfo does the full filling and ends by way of
 * UpdateStatus, which can also be called alone to refresh locks and marks. The video's lock
 * follows the venue's unlocked flag, kept in isUnlockedVideo for the click handler.
 */
#include "flow/archive/ArchiveUI.h"

#include "core/catalogue/Database.h"
#include "core/profile/ProfileMgr.h"
#include "core/sprites/SpriteManager.h"
#include "core/text/Localization.h"
#include "flow/archive/ArchiveInfoUI.h"
#include "flow/state/Game.h"
#include "flow/state/GameEventMgr.h"
#include "performance/sound/SFXManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace zarvo {

void ArchiveUI::Describe(Fields& fields) {
  fields.Required("textMemoryTitle", textMemoryTitle);
  fields.Required("textMemoryYear", textMemoryYear);
  fields.Required("objVideo", objVideo);
  fields.Required("imgVideo", imgVideo);
  fields.Required("objectVideoIcon", objectVideoIcon);
  fields.Required("objectLockIcon", objectLockIcon);
  fields.Required("btnVideo", btnVideo);
  fields.Required("objTextVideoLock", objTextVideoLock);
  fields.Required("objTextVideoUnlock", objTextVideoUnlock);
  fields.Required("archiveInfoUI01", archiveInfoUI01);
  fields.Required("archiveInfoUI02", archiveInfoUI02);
}

void ArchiveUI::ForEachSection(const Archive& archive, const auto& visit) {
  visit(*archiveInfoUI01, Database::GetArchiveInfo(archive.ARI_ID_01));
  visit(*archiveInfoUI02, Database::GetArchiveInfo(archive.ARI_ID_02));
}

void ArchiveUI::UpdateInfo(const Archive& archive, bool bindButtons) {
  textMemoryTitle->SetText(Localization::Instance().GetString(archive.STR_ID));
  textMemoryYear->SetText(Localization::Instance().GetString(archive.YEAR));
  objVideo->SetActive(archive.isShowVideo);
  ForEachSection(archive, [bindButtons](ArchiveInfoUI& section, const ArchiveInfo* info) {
    // A section without a record is hidden whole, so its old text is never seen.
    section.Object().SetActive(info != nullptr);
    if (info) section.UdpateInfo(*info);
    if (info && bindButtons) section.BindButtons(*info);
  });
  // Adding listeners again on a later filling would make one tap act several times. The lambda
  // holds `archive` by reference, so the record must outlive the page's button.
  if (bindButtons) btnVideo->onClick.Add(*this, [this, &archive] { OnClickVideo(archive); });
  UpdateStatus(archive);
  imgVideo->sprite = SpriteManager::Instance().GetArchiveTrailerSprite(archive.SPR_ID);
}

void ArchiveUI::UpdateStatus(const Archive& archive) {
  ForEachSection(archive, [](ArchiveInfoUI& section, const ArchiveInfo* info) {
    if (info) section.UpdateStatus(*info);
  });
  // If the venue is not found, isUnlockedVideo keeps its last value, which is false to begin with.
  if (const ConcertVenues* venue = Database::GetConcertVenuesByID(archive.VENUE_ID)) {
    isUnlockedVideo = venue->unlocked;
  }
  isUnlockedVideo ? SetUnlockVideo() : SetLockVideo();
}

void ArchiveUI::OnClickVideo(const Archive& archive) const {
  if (!isUnlockedVideo) return SFXManager::Instance()->Play(Define::SFX::UI_LOCKED);
  SFXManager::Instance()->Play(Define::SFX::UI_MENU_SELECT);
  // ViewVideo finds its film through this ID and does nothing when it is empty, so it is set
  // before the event goes out.
  Game::Instance().venueID = archive.VENUE_ID;
  GameEventMgr::SendEvent("go_video");
  ProfileMgr::Instance().Save();
}

void ArchiveUI::ShowVideoLock(bool isLocked) {
  objectVideoIcon->SetActive(!isLocked);
  objTextVideoUnlock->SetActive(!isLocked);
  objectLockIcon->SetActive(isLocked);
  objTextVideoLock->SetActive(isLocked);
}

}  // namespace zarvo
