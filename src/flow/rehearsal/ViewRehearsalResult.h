#pragma once

#include "platform/scene/Component.h"

namespace zarvo {

class Button;
class Text;

// The end of a rehearsal: the score, which earns nothing, and the ways home and back to the list.
class ViewRehearsalResult final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Expose(Actions& actions) override;
  void OnEnable() override;
  void Update() override;

  void OnHome();
  void OnNext();

 private:
  Handle<Text> textScore;
  Handle<Text> textSubTitle;
  Handle<Button> btnBackMenu;
  Handle<Button> btnNext;
  int totalScore = 0;
};

}  // namespace zarvo
