#pragma once

#include "core/runtime/Singleton.h"

namespace zarvo::GraphicProfiler {

// The density of the picture, which falls as its resolution is scaled down.
class DisplayDevice final : public Singleton<DisplayDevice> {
 public:
  static constexpr float CM_TO_INCH = 0.3937008f;
  static constexpr float INCH_TO_CM = 2.54f;

  DisplayDevice() { CalculateDPI(); }

  // 0 when it is unknown.
  float GetDPI() const { return dpi; }
  float GetDotsPerCentimeter() const { return dpi * CM_TO_INCH; }
  void SetScreenScale(float scale);
  void ResetToDefaultScreenScale();

 private:
  void CalculateDPI();

  float dpi = 0;
};

}  // namespace zarvo::GraphicProfiler
