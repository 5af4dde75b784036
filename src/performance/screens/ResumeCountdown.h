#pragma once

#include "platform/scene/Component.h"

namespace zarvo {

class Image;
class Text;
class ViewPauseMenu;

// The 3, 2, 1 before a paused song goes on. Its animation moves `seconds` and calls its operations.
class ResumeCountdown final : public Component {
 public:
  float maximum = 1;

  void PlaySFX();
  void ResumeGame();

  void Describe(Fields& fields) override;
  void Expose(Actions& actions) override;
  void OnAnimated() override;

 private:
  Handle<ViewPauseMenu> pauseMenu;
  Handle<Text> digit_;
  Handle<Image> progress_;
  float seconds_ = 0;  // still to go
};

}  // namespace zarvo
