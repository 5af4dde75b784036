#pragma once

namespace zarvo {

// How a movement speeds up and slows down. Step holds the start until the end.
enum class Ease {
  Linear,
  Step,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InOutSine,
  InBack,
  OutBack,
  OutElastic,
  OutBounce,
};

// The progress at time t; both run from 0 to 1, though some curves overshoot on the way.
float Eased(Ease ease, float t);

}  // namespace zarvo
