#pragma once

#include "performance/screens/WayOutButtons.h"

namespace zarvo {

class Text;

// The screen over a performance that a long run of misses has ended. Its buttons ask no question.
class ViewConcertCancelled final : public Component {
 public:
  void OnHome();
  void OnSongSelection();
  void OnRestart();
  void OnClickRehearsal();

  void Describe(Fields& fields) override;
  void Expose(Actions& actions) override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  Handle<Text> textSubtitle;
  WayOutButtons buttons_;
  Handle<SceneObject> container;
};

}  // namespace zarvo
