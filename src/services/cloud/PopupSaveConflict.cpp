/*
 * Shows the figures of two careers and runs the callback of the one that the player confirms.
 * Enabling the popup selects the local career and halts game time; the two choice buttons just
 * move the selection, and OnConfirm acts on it, hides the popup and sets time going again. Escape
 * brings a toast and leaves it open.
 */
#include "services/cloud/PopupSaveConflict.h"

#include "core/define/Flow.h"
#include "core/text/Localization.h"
#include "flow/popups/AndroidToast.h"
#include "platform/device/Input.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/screens/Popups.h"
#include "stage/studio/StudioManager.h"

namespace zarvo {

void PopupSaveConflict::OnConfirm() {
  // The callback runs while the popup is still up and the time scale is still 0.
  if (const auto& chosen = isLocal ? callbackLocal : callbackCloud) chosen();
  Popups::Hide(Define::POPUP_SAVE_CONFLICT);
  Time::SetScale(1);
}

void PopupSaveConflict::Describe(Fields& fields) {
  fields.Required("textLocalTours", textLocalTours);
  fields.Required("textLocalCostumes", textLocalCostumes);
  fields.Required("textLocalCoins", textLocalCoins);
  fields.Required("textCloudTours", textCloudTours);
  fields.Required("textCloudCostumes", textCloudCostumes);
  fields.Required("textCloudCoins", textCloudCoins);
  fields.Required("btnLocalSelected", btnLocalSelected);
  fields.Required("btnCloudSelected", btnCloudSelected);
}

void PopupSaveConflict::Expose(Actions& actions) {
  actions("OnLocal", &PopupSaveConflict::OnLocal);
  actions("OnCloud", &PopupSaveConflict::OnCloud);
  actions("OnConfirm", &PopupSaveConflict::OnConfirm);
}

void PopupSaveConflict::OnEnable() {
  OnLocal();
  Time::SetScale(0);
  if (StudioManager* studio = StudioManager::Instance()) studio->StopSegments();
}

void PopupSaveConflict::Update() {
  if (Input::KeyDown(Key::Escape)) AndroidToast::ShowCannotBack();
}

void PopupSaveConflict::Show(Text& label, std::string_view key, int count) {
  // The count replaces each %d of the translated text, so "%d coins" with 12 reads "12 coins".
  label.SetText(ReplaceAll(Localization::Instance().GetString(key), "%d", std::to_string(count)));
}

void PopupSaveConflict::Select(bool local) {
  isLocal = local;
  btnLocalSelected->SetActive(local);
  btnCloudSelected->SetActive(!local);
}

}  // namespace zarvo
