#pragma once

#include "platform/scene/Component.h"

// Components that fit their object to the screen's shape: before their first frame, and again whenever
// the window changes.
namespace zarvo {

class Canvas;

// Gives a background the width of the canvas and keeps its proportions.
class BG_Control final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override { Fit(); }
  void OnScreenResized() override { Fit(); }

 private:
  void Fit() const;

  Handle<Canvas> masterCanvas;
};

// Makes the canvas of its object keep its height on a screen wider than 16:9, and else its width.
class CanvasResolution final : public Component {
 public:
  void Start() override { Fit(); }
  void OnScreenResized() override { Fit(); }

 private:
  void Fit() const;
};

// Gives the camera of its object a field of view of its own on a screen of about 4:3.
class CameraResolution final : public Component {
 public:
  void Awake() override;
  void Start() override { Fit(); }
  void OnScreenResized() override { Fit(); }

 private:
  void Fit() const;

  float ownFieldOfView_ = 0;
};

}  // namespace zarvo
