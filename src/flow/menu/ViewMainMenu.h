#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace zarvo {

class Animator;
class Button;
class Text;
class TopBarUI;

// The hub of the game, over the studio. Its buttons lead on through the screen graph.
class ViewMainMenu final : public Component {
 public:
  // Shows a profile that has taken the place of the one before.
  void UpdateInfoObjects();
  void UpdateYearText();
  static void ShowPopupExit();
  static void PopupExitYes();
  // For the debug menu: sets that reminder to come within seconds.
  void RegisterPN(int index);

  void Describe(Fields& fields) override;
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void UpdateRehearsalButton();
  void UpdateYearAndMarks();
  void FadeInButtons();
  static void CheckTapOnMember();
  void OnCheatTap();

  std::vector<Handle<Text>> textTitle;
  Handle<Animator> yearAnim;
  Handle<Button> cheatLeftTopBtn;
  // Each of the five has a Group, which fades it.
  Handle<SceneObject> btnArchive, btnAchivement, btnBand, btnTour;
  Handle<Button> btnRehearsal;
  Handle<SceneObject> objArchiveNote, objBandNote, objAchivementNote, objRehearsalNote;
  Handle<TopBarUI> topBarUI;

  int tapCount = 0;
  int curYear = 0;  // 0 before the first showing
  Tween fade_;
};

// Lets the year's animation change the number at the moment when it cannot be read.
class UpdateYearTitle final : public Component {
 public:
  void SetYearText() { viewMainMenu->UpdateYearText(); }

  void Describe(Fields& fields) override { fields.Required("viewMainMenu", viewMainMenu); }
  void Expose(Actions& actions) override { actions("SetYearText", &UpdateYearTitle::SetYearText); }

 private:
  Handle<ViewMainMenu> viewMainMenu;
};

}  // namespace zarvo
