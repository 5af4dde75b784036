#pragma once

#include <string>
#include <string_view>

#include "core/define/Flow.h"
#include "core/runtime/CContentProvider.h"
#include "platform/data/DataNode.h"
#include "platform/engine/Global.h"

namespace zarvo {

// What the device is trusted with.
struct Effects {
  int physicsMode = 0;
  int lightingLimit = 0;
  int particlesLimit = 0;
  bool dof = false;
  bool loadAllStadium = false;
  bool texturesHightQuality = false;
  Define::QUALITIES_LEVEL qualityLevel = Define::QUALITIES_LEVEL::ULTRA;
};

// Chooses the graphics settings for this device by the rules in "GameOptions/GameOptions". Until they
// are loaded the level is ULTRA.
class GameOptions {
 public:
  static void LoadProfiles();

  static Define::QUALITIES_LEVEL GetQualityLevel() { return Global<GameOptions>().effects.qualityLevel; }
  static bool IsHighProfile() { return GetQualityLevel() >= Define::QUALITIES_LEVEL::VERY_HIGH; }
  static bool IsLowProfile() { return GetQualityLevel() <= Define::QUALITIES_LEVEL::LOW; }
  static bool HasPostProcessing() { return GetQualityLevel() >= Define::QUALITIES_LEVEL::HIGH; }
  static bool UseDOF() { return Global<GameOptions>().effects.dof; }

 private:
  // The name of the first override that the profile selects for this device; empty for none.
  static std::string GetOverrideProfile(const Json& jProfile, std::string_view profileType);
  void LoadOptionDefaults(const Json& jProfile);
  void LoadOptionsOverrides(const Json& jProfile, const std::string& profileName);
  void SetGenericValue(std::string_view optionName, const Json& node);
  void UpdateValues();
  void ApplyProfile() const;

  CContentProvider contentProvider;
  Effects effects;
};

}  // namespace zarvo
