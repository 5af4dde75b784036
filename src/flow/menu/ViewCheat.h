#pragma once

#include "platform/scene/Component.h"

namespace zarvo {

class Text;

// The developers' menu, behind the hidden buttons of the main menu and the pause menu.
class ViewCheat final : public Component {
 public:
  // These four do nothing without the debug switch.
  void OnClickDebugInfo();
  void OnClickAddCoin();
  void OnClickSubCoin();
  void EnableAutoplay();

  void UnlockAllSong();
  // Deletes the career and quits.
  void EnableTutorial();
  void DeleteCloudSave();
  void OnClickOmnivar();
  void RegisterPN(int index);
  void OnClickGC();
  void ExitMenu();

  void Describe(Fields& fields) override;
  void Expose(Actions& actions) override;
  void Start() override;

 private:
  void ShowSwitches() const;

  Handle<Text> showHideDebugInfoText, autoplayText;
};

}  // namespace zarvo
