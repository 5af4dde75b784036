/*
 * Keeps a line of text and whether it has the keyboard. While focused, Update passes the frame's
 * keys through Edited to SetText, the one place where text is filtered and stored. ShowText brings
 * label, placeholder and caret in line after a change of either.
 */
#include "platform/ui/controls/TextInput.h"

#include "platform/device/Input.h"
#include "platform/text/Utf8.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/UiTree.h"

namespace zarvo {

void TextInput::SetText(std::string_view text) {
  std::string accepted;
  for (int length = 0; !text.empty() && length < maxLength_;) {
    const std::string_view from = text;
    const char32_t character = TakeCharacter(text);
    // Refused characters do not count towards the length: with digits only, "a1b2" becomes "12".
    if (digitsOnly_ ? character < '0' || character > '9' : character < ' ') continue;
    // TakeCharacter has moved text past the character, so the difference in size is its bytes.
    accepted += from.substr(0, from.size() - text.size());
    ++length;
  }
  if (accepted == text_) return;
  text_ = std::move(accepted);
  ShowText();
  onChange(std::string_view(text_));
}

void TextInput::Focus() {
  focused_ = true;
  Input::SetTextEntry(true);
  ShowText();
}

void TextInput::Describe(Fields& fields) {
  Control::Describe(fields);
  fields.Required("label", label_);
  fields("placeholder", placeholder_);
  fields("caret", caret_);
  fields("maxLength", maxLength_);
  fields("digitsOnly", digitsOnly_);
  fields("autoFocus", autoFocus_);
  fields("onChange", onChange);
  fields("onEndEdit", onEndEdit);
}

void TextInput::OnEnable() {
  label_->SetTags(false);
  autoFocus_ ? Focus() : ShowText();
}

void TextInput::Update() {
  if (!interactable) Blur();
  if (!focused_) return;
  if (!Input::Text().empty() || Input::KeyDown(Key::Backspace)) SetText(Edited());
  if (caret_) {
    const Rect rect = UiTree::PlacementOf(label_->Object()).rect;
    // The caret's position is relative to the label's centre, hence the subtraction.
    caret_->SetLocalPosition(Vec3(label_->EndPoint(rect) - rect.Center(), 0));
  }
  if (Input::KeyDown(Key::Return) || TouchedElsewhere()) {
    // Comes before onEndEdit, so a listener may focus the field again. Blurring by OnDisable or by
    // losing interactable raises no onEndEdit.
    if (!autoFocus_) Blur();
    onEndEdit(std::string_view(text_));
  }
}

void TextInput::Blur() {
  // Only a field that had focus ends text entry; otherwise hiding an idle field would cut off the
  // one in use.
  if (!std::exchange(focused_, false)) return;
  Input::SetTextEntry(false);
  ShowText();
}

// Backspace applies before the typed text. In "né" it drops the second byte of the last letter,
// then its first, leaving "n".
std::string TextInput::Edited() const {
  std::string_view kept = text_;
  if (Input::KeyDown(Key::Backspace)) {
    // Continuation bytes go with the first byte of their character.
    while (!kept.empty() && (kept.back() & 0xC0) == 0x80) kept.remove_suffix(1);
    if (!kept.empty()) kept.remove_suffix(1);
  }
  return std::string(kept).append(Input::Text());
}

bool TextInput::TouchedElsewhere() const {
  const Touch* touch = Input::Pointer();
  if (!touch || touch->phase != TouchPhase::Began) return false;
  const Placement placement = UiTree::PlacementOf(Object());
  return !placement.rect.Contains(placement.FromScreen(touch->position));
}

void TextInput::ShowText() const {
  label_->SetText(text_);
  if (placeholder_) placeholder_->SetActive(text_.empty() && !focused_);
  if (caret_) caret_->SetActive(focused_);
}

}  // namespace zarvo
