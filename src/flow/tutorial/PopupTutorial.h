#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace zarvo {

class Button;
class Text;

// What the tutorial's two popups share: a text, a button that goes on and one that goes back.
class TutorialMessage : public Component {
 public:
  // These two take finished texts.
  void SetTextContent(std::string_view text) const;
  void SetTextButton(std::string_view text) const;
  void ShowBtnPrev(bool shown) const;

  void Describe(Fields& fields) override;

 private:
  Handle<Text> textContent;
  Handle<Text> textBtnContinue;
  Handle<Button> btnPrev;
};

// The popup of the tutorial's steps. It stops the game's clock, except over the song carousel.
class PopupTutorial final : public TutorialMessage {
 public:
  static constexpr std::string_view kName = "PopupTutorial";

  void OnOk();
  void OnPrev();
  void ShowNotesActive() const { notesActive->SetActive(true); }
  void ShowNotesDeactive() const { notesDeactive->SetActive(true); }

  Vec3 GetPos() const { return container->LocalPosition(); }
  void SetPos(Vec3 position) { posContainer = position; }
  void UpdatePos() const { container->SetLocalPosition(posContainer); }
  // It has eased in.
  void Finished() { UpdatePos(); }

  void Describe(Fields& fields) override;
  void Expose(Actions& actions) override;
  void OnEnable() override;
  void Update() override;

 private:
  static void Close();

  Handle<SceneObject> container;
  Handle<SceneObject> notesActive, notesDeactive;
  Vec3 posContainer;
};

// The lesson on the notes' colours as a popup of its own.
class PopupTutorialNoteColor final : public TutorialMessage {
 public:
  static constexpr std::string_view kName = "PopupTutorialNoteColor";

  void OnOk();
  void OnPrev();
  void SetNoteColorActive(bool active) const;

  void Describe(Fields& fields) override;
  void Expose(Actions& actions) override;

 private:
  Handle<SceneObject> noteColorActive, noteColorDeactive;
};

}  // namespace zarvo
