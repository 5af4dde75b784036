#pragma once

#include "flow/tutorial/TutorialManager.h"

// On the two demonstration hands, whose animations end by calling FadeOut.
namespace zarvo {

class HandTutorialLeft final : public Component {
 public:
  void FadeOut() { TutorialManager::Instance()->FadeOutHandLeft(); }
  void Expose(Actions& actions) override { actions("FadeOut", &HandTutorialLeft::FadeOut); }
};

class HandTutorialRight final : public Component {
 public:
  void FadeOut() { TutorialManager::Instance()->FadeOutHandRight(); }
  void Expose(Actions& actions) override { actions("FadeOut", &HandTutorialRight::FadeOut); }
};

}  // namespace zarvo
