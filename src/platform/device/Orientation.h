#pragma once

namespace zarvo {

enum class ScreenOrientation { Portrait, LandscapeLeft, AutoRotation };

// How the screen may turn; Global<OrientationRules>(). A backend whose screen cannot turn ignores it.
struct OrientationRules {
  ScreenOrientation orientation = ScreenOrientation::AutoRotation;
  bool toLandscapeLeft = true;
  bool toLandscapeRight = true;
  bool toPortrait = false;
  bool toPortraitUpsideDown = false;

  friend bool operator==(const OrientationRules&, const OrientationRules&) = default;
};

}  // namespace zarvo
