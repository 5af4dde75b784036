/*
 * Passes the presses on the tutorial's popups to TutorialManager and then hides the popup.
 * PopupTutorial also stops the clock as it appears, except in the song view, and its Close starts
 * the clock again unless the current step keeps the song paused. The manager is told before the
 * popup closes, so Close judges by the step that is being entered and not by the one that is left.
 * The popup on note colours does not touch the clock.
 */
#include "flow/tutorial/PopupTutorial.h"

#include "flow/popups/AndroidToast.h"
#include "flow/state/Game.h"
#include "flow/tutorial/StepSets.h"
#include "flow/tutorial/TutorialManager.h"
#include "platform/device/Input.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/screens/Popups.h"

namespace zarvo {

void TutorialMessage::SetTextContent(std::string_view text) const { textContent->SetText(text); }

void TutorialMessage::SetTextButton(std::string_view text) const { textBtnContinue->SetText(text); }

void TutorialMessage::ShowBtnPrev(bool shown) const { btnPrev->Object().SetActive(shown); }

void TutorialMessage::Describe(Fields& fields) {
  fields.Required("textContent", textContent);
  fields.Required("textBtnContinue", textBtnContinue);
  fields.Required("btnPrev", btnPrev);
}

void PopupTutorial::OnOk() {
  TutorialManager::Instance()->OnOkPopup();
  Close();
}

void PopupTutorial::OnPrev() {
  TutorialManager::Instance()->OnPrevPopup();
  Close();
}

// The next step's popup is already up, so the oldest is this one.
void PopupTutorial::Close() {
  using enum Define::TUTORIAL;
  // OK on INGAME_POPUP_NOTE_COLOR leads to INGAME_POPUP_NOTE_COLOR_2, so the scale stays 0; OK on
  // that one leads to INGAME_SCENARIO_END, and the scale returns to 1.
  const bool isSongPaused =
      IsOneOf(TutorialManager::Tutorial(), {INGAME_POPUP_NOTE_COLOR, INGAME_POPUP_NOTE_COLOR_2,
                                            INGAME_POPUP_SPECIAL_MOVE, INGAME_POPUP_SPECIAL_MOVE_2});
  if (!isSongPaused) Time::SetScale(1);
  Popups::Hide(kName);
}

void PopupTutorial::Describe(Fields& fields) {
  TutorialMessage::Describe(fields);
  fields.Required("container", container);
  fields.Required("notesActive", notesActive);
  fields.Required("notesDeactive", notesDeactive);
}

void PopupTutorial::Expose(Actions& actions) {
  actions("OnOk", &PopupTutorial::OnOk);
  actions("OnPrev", &PopupTutorial::OnPrev);
  actions("Finished", &PopupTutorial::Finished);
}

void PopupTutorial::OnEnable() {
  // Remembers where the container stands as the popup is enabled, because Finished puts it back
  // there.
  SetPos(GetPos());
  // Both pictures are cleared on each showing, so whoever wants one must ask for it after the
  // popup is enabled.
  notesActive->SetActive(false);
  notesDeactive->SetActive(false);
  if (Game::Instance().GetViewState() != Define::VIEW::SONG) Time::SetScale(0);
}

void PopupTutorial::Update() {
  if (!Input::KeyDown(Key::Escape)) return;
  // When the manager refuses to go back, the popup stays open and the player gets a toast instead.
  if (!TutorialManager::Instance()->OnBackPopup()) return AndroidToast::ShowCannotBack();
  // The screen below must not take the same press for its own.
  Input::ForgetKeyDown(Key::Escape);
  Close();
}

void PopupTutorialNoteColor::OnOk() {
  TutorialManager::Instance()->OnOkPopup();
  Popups::Hide(kName);
}

void PopupTutorialNoteColor::OnPrev() {
  TutorialManager::Instance()->OnPrevPopup();
  Popups::Hide(kName);
}

// Exactly one of the two pictures is visible after this call.
void PopupTutorialNoteColor::SetNoteColorActive(bool active) const {
  noteColorActive->SetActive(active);
  noteColorDeactive->SetActive(!active);
}

void PopupTutorialNoteColor::Describe(Fields& fields) {
  TutorialMessage::Describe(fields);
  fields.Required("noteColorActive", noteColorActive);
  fields.Required("noteColorDeactive", noteColorDeactive);
}

void PopupTutorialNoteColor::Expose(Actions& actions) {
  actions("OnOk", &PopupTutorialNoteColor::OnOk);
  actions("OnPrev", &PopupTutorialNoteColor::OnPrev);
}

}  // namespace zarvo
