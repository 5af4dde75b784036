#pragma once

#include <cstdint>

#include "platform/engine/Global.h"

namespace zarvo {

// The game's clocks, in seconds. "Scaled" time follows the time scale and is what the game runs on;
// song time comes from the mixer instead.
class Time {
 public:
  static constexpr double kFixedStep = 0.02;
  // A longer frame counts as this much scaled time, which bounds the fixed steps after a stall.
  static constexpr double kLongestFrame = 1.0 / 3;

  static double Now() { return Global<Time>().now_; }
  static float Delta() { return Global<Time>().delta_; }
  static double UnscaledNow() { return Global<Time>().unscaledNow_; }
  static float UnscaledDelta() { return Global<Time>().unscaledDelta_; }
  static std::int64_t Frame() { return Global<Time>().frame_; }

  // The scaled instant of the running or the latest fixed step; never later than Now().
  static double FixedNow() { return static_cast<double>(Global<Time>().fixedSteps_) * kFixedStep; }
  static bool InFixedStep() { return Global<Time>().inFixedStep_; }

  static float Scale() { return Global<Time>().scale_; }
  // Takes effect with the next frame.
  static void SetScale(float scale) { Global<Time>().scale_ = scale; }

  // For the engine's loop.
  void BeginFrame(double seconds);
  // Enters the next fixed step that is due; false when there is none left in this frame.
  bool NextFixedStep();

 private:
  double now_ = 0;
  double unscaledNow_ = 0;
  float delta_ = 0;
  float unscaledDelta_ = 0;
  float scale_ = 1;
  std::int64_t frame_ = 0;
  std::int64_t fixedSteps_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace zarvo
