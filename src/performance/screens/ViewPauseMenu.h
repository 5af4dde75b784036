#pragma once

#include "performance/screens/WayOutButtons.h"

namespace zarvo {

class Animator;
class Button;
class Text;

// The menu over a paused performance, which gives way to a countdown before the song goes on.
class ViewPauseMenu final : public Component {
 public:
  void OnClickResume();
  // These ask first.
  void OnHome();
  void OnSongSelection();
  void OnRestart();
  void OnClickRehearsal();

  void ResumeGame();
  // The application has been in the background since the player last asked to go on.
  bool IsIntterupted() const { return isInterrupted; }

  void Describe(Fields& fields) override;
  void Expose(Actions& actions) override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  // Ends a running countdown.
  void ShowMenu();
  void OnCheatTap();

  Handle<Text> textSubtitle;
  Handle<Button> btnCheat;
  WayOutButtons buttons_;
  Handle<SceneObject> container;
  Handle<Animator> countdownAnimator;
  int tapCount = 0;
  bool isInterrupted = false;
};

}  // namespace zarvo
