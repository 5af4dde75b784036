#pragma once

#include <algorithm>
#include <array>

#include "platform/engine/Global.h"
#include "platform/render/RenderSettings.h"

namespace zarvo {

// Gives the renderer the settings of a level, in the order of Define::QUALITIES_LEVEL.
inline void SetEngineQualityLevel(int level) {
  constexpr std::array<RenderSettings, 6> kLevels = {{
      {.renderScale = 0.5f, .samples = 1},
      {.renderScale = 0.75f, .samples = 1},
      {.renderScale = 1, .samples = 1},
      {.renderScale = 1, .samples = 2},
      {.renderScale = 1, .samples = 4},
      {.renderScale = 1, .samples = 4},
  }};
  Global<RenderSettings>() = kLevels[std::clamp(level, 0, static_cast<int>(kLevels.size()) - 1)];
}

}  // namespace zarvo
