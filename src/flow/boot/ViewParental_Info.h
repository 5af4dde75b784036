#pragma once

#include "platform/scene/Component.h"

namespace zarvo {

class ScrollView;
class Text;

// Italy asks for a notice to the parents of a player under 16.
bool IsChildInItaly(int age);

// The notice for parents: once after the age gate for a child in Italy, and for anyone from the settings.
class ViewParental_Info final : public Component {
 public:
  // The player cannot go on before he has confirmed it.
  static bool IsDue();

  void OnClickOK();

  void Describe(Fields& fields) override;
  void Expose(Actions& actions) override { actions("OnClickOK", &ViewParental_Info::OnClickOK); }
  void OnEnable() override;
  void Update() override;

 private:
  Handle<SceneObject> objtTitleParentInfo, objtTitleDisclaimer;
  Handle<Text> mMessageTxt;
  Handle<ScrollView> scrollbarVertical;

  bool isShowAfterAgeGate = false;
  bool isFirst = true;  // the screen graph's waking, before there are any data
};

}  // namespace zarvo
