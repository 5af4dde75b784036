#pragma once

#include <optional>
#include <string_view>

#include "platform/base/Math.h"

namespace zarvo {

// How the fitting room shows a model. What is left out is as at home.
struct Framing {
  std::optional<float> cameraSize{};  // half the height of the view
  std::optional<Vec3> position{};
};

// The vocalist's headwear needs room above him.
inline constexpr std::string_view kCrownId = "TA_KC";
inline constexpr std::string_view kCapId = "TA_BL";
inline constexpr std::string_view kShortCapId = "TA_WSh";

}  // namespace zarvo
