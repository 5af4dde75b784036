/*
 * Swaps the game's global orientation rules for those of an advert and later puts the earlier ones
 * back. The earlier rules are copied when a helper is made, so make it before the first lock and
 * restore through that same object.
 */
#pragma once

#include "platform/device/Orientation.h"
#include "platform/device/Screen.h"

namespace zarvo::PublishingSDK {

// Locks the screen's orientation for an advert, and brings back what it found when it was made.
class PublishingSDKOrientationHelper {
 public:
  enum class Orientation { All, Portrait, Landscape };

  PublishingSDKOrientationHelper() {
    // The initializer of found_ has already copied the rules, so only the orientation is replaced
    // here, by the way the screen is held now: 1920 by 1080 gives LandscapeLeft, a square gives
    // Portrait.
    found_.orientation =
        Screen::Width() > Screen::Height() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
  }

  void LockOrientation(Orientation orientation) const {
    // Each side is allowed unless the other was asked for alone, so All passes both tests.
    Allow(orientation != Orientation::Portrait, orientation != Orientation::Landscape);
  }
  void LockAll() const { LockOrientation(Orientation::All); }
  void LockPortrait() const { LockOrientation(Orientation::Portrait); }
  void LockLandscape() const { LockOrientation(Orientation::Landscape); }
  void RestoreOrientation() const { Global<OrientationRules>() = found_; }

 private:
  static void Allow(bool landscape, bool portrait) {
    Global<OrientationRules>() = {ScreenOrientation::AutoRotation, landscape, landscape, portrait, portrait};
  }

  OrientationRules found_ = Global<OrientationRules>();
};

}  // namespace zarvo::PublishingSDK
