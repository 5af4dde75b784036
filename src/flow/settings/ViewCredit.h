#pragma once

#include <vector>

#include "core/runtime/Timer.h"
#include "platform/scene/Component.h"

namespace zarvo {

class Box;
class ScrollView;

// The credits, which roll by themselves to music, and start over, unless a finger holds them.
class ViewCredit final : public Component {
 public:
  static constexpr float TIME_DELAY = 1.5f;
  static constexpr float SCROLL_AUTO = 0.0001f;  // of the whole list, each frame
  static constexpr float TIME_PLAY_CROWD_BED = 74.5f;

  void Describe(Fields& fields) override;
  void Expose(Actions& actions) override { actions("OnBack", &ViewCredit::OnBack); }
  void Awake() override;
  void OnEnable() override;
  void Start() override { OnBack(); }
  void Update() override;
  void OnDisable() override;

  // Winds the list back to its top.
  void OnBack();
  static void PlayMusic();
  static void PlayCrowdBed();

 private:
  void FitToLanguage() const;
  void Roll();

  Handle<ScrollView> scrollRect;
  // Two lines that only some languages have.
  Handle<SceneObject> nameLoc3D;
  Handle<SceneObject> nameLoc3E;
  std::vector<Handle<Box>> listTransResize;
  std::vector<float> listRootValue;  // their heights as laid out

  Timer timeControl;  // the rest at either end
  bool isScrollAuto = false;
  bool isFirst_ = true;
};

}  // namespace zarvo
