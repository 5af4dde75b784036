/*
 * Fills the message popups. PopupOK and PopupYesNo look their text up by key, while
 * PopupGeneration shows the text it is given.
 */
#include "flow/popups/MessagePopups.h"

#include "core/text/Localization.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/screens/Popups.h"

namespace zarvo {

void PopupOK::SetTextContent(std::string_view key) const {
  textContent->SetText(Localization::Instance().GetString(key));
}

void PopupOK::Describe(Fields& fields) { fields.Required("textContent", textContent); }

void PopupYesNo::Ask(std::string_view key, std::function<void()> onYes) {
  // The popup is shown first, since Show returns the instance to fill. Both the text and the
  // callback are then replaced, so nothing from an earlier question remains.
  auto& popup = Popups::Show<PopupYesNo>(Define::POPUP_YES_NO);
  popup.SetTextContent(key);
  popup.SetCallBackYes(std::move(onYes));
}

void PopupYesNo::SetTextContent(std::string_view key) const {
  textContent->SetText(Localization::Instance().GetString(key));
}

void PopupYesNo::OnYes() {
  // Calling an empty std::function would throw, so a question without an action is allowed.
  if (callbackYes) callbackYes();
}

void PopupYesNo::Describe(Fields& fields) { fields.Required("textContent", textContent); }

void PopupGeneration::SetTextContent(std::string_view text) const { textContent->SetText(text); }

void PopupGeneration::Describe(Fields& fields) { fields.Required("textContent", textContent); }

}  // namespace zarvo
