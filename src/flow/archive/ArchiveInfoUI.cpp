/*
 * Joins one song's section to its two fact tiles. ForEachFact looks both facts up by ID and skips
 * one that is not found, leaving its tile untouched.
 */
#include "flow/archive/ArchiveInfoUI.h"

#include "core/catalogue/Database.h"
#include "core/text/Localization.h"
#include "flow/archive/ArchiveFactUI.h"
#include "flow/archive/FactRules.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"

namespace zarvo {

void ArchiveInfoUI::Describe(Fields& fields) {
  fields.Required("textTitle", textTitle);
  fields.Required("archiveFactUI01", archiveFactUI01);
  fields.Required("archiveFactUI02", archiveFactUI02);
}

void ArchiveInfoUI::ForEachFact(const ArchiveInfo& info, const auto& visit) {
  if (ArchiveFact* fact = Database::GetArchiveFact(info.ARF_ID_01)) visit(*archiveFactUI01, *fact);
  if (ArchiveFact* fact = Database::GetArchiveFact(info.ARF_ID_02)) visit(*archiveFactUI02, *fact);
}

void ArchiveInfoUI::UdpateInfo(const ArchiveInfo& info) {
  // This goes first because it writes the unlock state and the new mark into the records that the
  // tiles then draw.
  UpdateStatus(info);
  textTitle->SetText(Localization::Instance().GetString(info.STR_ID));
  ForEachFact(info, [](ArchiveFactUI& tile, const ArchiveFact& fact) { tile.UpdateInfo(fact); });
}

void ArchiveInfoUI::UpdateStatus(const ArchiveInfo& info) {
  ForEachFact(info, [&info](ArchiveFactUI& tile, ArchiveFact& fact) {
    // With DIFFICULTY_REQUIRED 1 and DISC_REQUIRED 2, the song's difficulty at index 1 must have a
    // dicsCollect of at least 2.
    RefreshFact(fact, info.SONG_ID);
    tile.UpdateStatus(fact);
  });
}

void ArchiveInfoUI::BindButtons(const ArchiveInfo& info) {
  ForEachFact(info, [](ArchiveFactUI& tile, const ArchiveFact& fact) {
    tile.btnArchiveFact->Object().SetName(fact.ID);
    // The listener keeps a reference to the catalogue's record, so that record must stay in place.
    tile.btnArchiveFact->onClick.Add(tile, [&fact] { ArchiveFactUI::OnClick(fact.ID); });
  });
}

}  // namespace zarvo
