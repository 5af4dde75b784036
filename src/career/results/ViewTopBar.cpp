/*
 * Copies the player's coins and the current disc count into two texts each frame, so a change
 * needs no notice to this bar.
 */
#include "career/results/ViewTopBar.h"

#include "core/catalogue/Database.h"
#include "core/profile/ProfileMgr.h"
#include "platform/ui/graphics/Text.h"

namespace zarvo {

void ViewTopBar::Describe(Fields& fields) {
  fields.Required("textCoin", textCoin);
  fields.Required("textDisc", textDisc);
}

void ViewTopBar::Update() {
  textCoin->SetNumber(ProfileMgr::Instance().Coin());
  textDisc->SetNumber(Database::GetCurrentDisc());
}

}  // namespace zarvo
