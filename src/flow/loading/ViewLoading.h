#pragma once

#include "platform/scene/Component.h"

namespace zarvo {

class Animator;
class Image;
struct ItemSprites;

// The screen that hides the loader's work, in both directions.
class ViewLoading final : public Component {
 public:
  void UpdateProgress(float percent);
  void ShowProgessBar() { progressBar->SetActive(true); }
  void HideProgessBar() { progressBar->SetActive(false); }
  // Chooses the picture by the screen that the player comes from.
  void UpdateImageLoading();

  void Describe(Fields& fields) override;
  void Awake() override { loadingProgressText->SetActive(false); }
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  Asset<ItemSprites> spritesLoading;
  Handle<Image> imgLoading;
  Handle<SceneObject> imgLogo;
  Handle<SceneObject> blankOrnament;  // fills the picture "BLANK"
  Handle<SceneObject> loadingProgressText;
  Handle<SceneObject> progressBar;
  Handle<Image> fillProgressBar;
  Handle<Animator> loadingAnim;
  Handle<SceneObject> loadingUI;
};

// A spinner that speeds up for a second and slows down for the next.
class LoadingCircle final : public Component {
 public:
  void Update() override;

 private:
  static constexpr float kRestingAngle = -10;

  float angle = kRestingAngle;  // degrees a frame
  float time = 0;
};

}  // namespace zarvo
