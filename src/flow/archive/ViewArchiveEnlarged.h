#pragma once

#include "platform/scene/Component.h"

namespace zarvo {

class Image;
class Text;

// One fact of the archive in full, with arrows to the earned facts before and after it.
class ViewArchiveEnlarged final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Expose(Actions& actions) override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  void OnClickLeft() { Show(NextEarned(-1)); }
  void OnClickRight() { Show(NextEarned(1)); }

 private:
  // The nearest earned fact in that direction from the one shown; -1 for none.
  int NextEarned(int step) const;
  void Show(int index);

  Handle<Image> imgFact;
  Handle<Text> textTitle;
  Handle<Text> textContent;
  Handle<SceneObject> objLeft;
  Handle<SceneObject> objRight;

  int indexArchive = -1;     // in the catalogue's facts
  float visitTimeSpend = 0;  // the play time at which the screen was shown
};

}  // namespace zarvo
