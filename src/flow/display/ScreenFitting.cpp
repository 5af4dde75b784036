/*
 * Scales a background, picks the side a canvas keeps and sets a camera's field of view, each from
 * the current screen shape.
 */
#include "flow/display/ScreenFitting.h"

#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/layout/Box.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/UiTree.h"

namespace zarvo {
namespace {

constexpr float kNarrowFieldOfView = 45;

// Cross-multiplied, so no division rounds the ratio. 1920x1080 against 16:9 compares 17280 with
// 17280 and is not wider.
bool IsScreenWiderThan(int width, int height) { return Screen::Width() * height > Screen::Height() * width; }

}  // namespace

void BG_Control::Describe(Fields& fields) { fields.Required("masterCanvas", masterCanvas); }

void BG_Control::Fit() const {
  Vec2& size = Handle<Box>(Object().Get<Box>())->size;
  // One factor scales both sides; a second call gives a factor of 1. A zero width would divide by
  // zero.
  if (size.x > 0) size *= UiTree::PlacementOf(masterCanvas->Object()).rect.Size().x / size.x;
}

void CanvasResolution::Fit() const {
  Handle<Canvas>(Object().Get<Canvas>())->match = IsScreenWiderThan(16, 9) ? 1 : 0;
}

// Read before Fit overwrites it, so that a window made wide again gets it back.
void CameraResolution::Awake() { ownFieldOfView_ = Handle<Camera>(Object().Get<Camera>())->fieldOfView; }

void CameraResolution::Fit() const {
  Object().Get<Camera>()->fieldOfView = IsScreenWiderThan(14, 10) ? ownFieldOfView_ : kNarrowFieldOfView;
}

}  // namespace zarvo
