#pragma once

#include "platform/render/Listed.h"
#include "platform/render/Texture.h"
#include "platform/scene/LayerMask.h"

namespace zarvo {

// A view along its object's +z. Screen points are pixels from the bottom-left corner of the screen,
// or of the target when there is one.
class Camera final : public Listed<Camera> {
 public:
  // How `fieldOfView` and `orthographicSize` answer to a screen of another shape than kReferenceAspect.
  enum class Fit {
    Height,   // the vertical extent stays
    Width,    // the horizontal extent stays
    Contain,  // neither shrinks
    Cover,    // neither grows
  };
  static constexpr float kReferenceAspect = 16.0f / 9;

  // The running camera marked `main`, the latest if there are several; null for none.
  static Camera* Main();

  float fieldOfView = 60;  // vertical
  // Half the height of the view, or 0 for perspective.
  float orthographicSize = 0;
  Fit fit = Fit::Height;
  // Where straight ahead lies on the screen, from -1 to 1 each way.
  Vec2 shift{0, 0};
  // The point of the screen where the view stays put while the fit makes it larger or smaller than at
  // kReferenceAspect, from straight ahead, in halves of the screen each way. Without a shift, {0, -1}
  // keeps what lies along the bottom edge there.
  Vec2 pivot{0, 0};
  float nearClip = 0.3f;
  float farClip = 300;
  // What it draws. Lights, atmospheres and volumes count for the cameras that see their layer.
  LayerMask layers;
  bool main = false;

  // An overlay draws over the picture so far, and only while it is in a running camera's stack.
  bool overlay = false;
  std::vector<Handle<Camera>> stack;
  // The others draw from the lowest `depth` up, over `background` or, without `clear`, each other.
  int depth = 0;
  bool clear = true;
  Color background{0, 0, 0};
  bool postProcessing = false;
  Asset<RenderTexture> target;

  Vec2 PixelSize() const;
  Mat4 View() const;
  Mat4 Projection() const;

  // z is the distance ahead of the camera. A point behind it counts as below the screen.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  // The inverse, for z above 0.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  // Starts on the near plane.
  Ray ScreenPointToRay(Vec2 screen) const;

  void Describe(Fields& fields) override;

 private:
  // Half the width and height of the view at that distance ahead.
  Vec2 HalfExtent(float distance) const;
  // How much wider and taller the view is than at kReferenceAspect with the same height.
  Vec2 Growth() const;
  // Where straight ahead lies, with the pivot held in place.
  Vec2 Offset() const;
};

}  // namespace zarvo
