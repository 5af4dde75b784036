/*
 * Reads the rules file and turns it into the settings of this device. For each profile,
 * LoadProfiles stores the defaults and then the overrides of the first selection that fits, all in
 * one shared contentProvider. UpdateValues copies the result into effects, which the static
 * getters read, and ApplyProfile hands it to the engine, so these two must run last and in that
 * order.
 */
#include "services/graphics/GameOptions.h"

#include <nlohmann/json.hpp>

#include "platform/data/DataFile.h"
#include "platform/device/Device.h"
#include "platform/device/Screen.h"
#include "platform/engine/Log.h"
#include "services/graphics/DeviceCondition.h"
#include "services/graphics/GraphicsProfiler.h"
#include "services/graphics/QualityLevels.h"

namespace zarvo {
namespace {

// Null, which has no entries, when the member is missing.
const Json& Member(const Json& object, std::string_view name) {
  // Static because a reference to it is returned. Looking up a member in null gives null again, so
  // calls can be nested.
  static const Json kMissing;
  const auto found = object.find(name);
  return found != object.end() ? *found : kMissing;
}

}  // namespace

void GameOptions::LoadProfiles() {
  GameOptions& options = Global<GameOptions>();
  const Asset<DataFile> rules = Resources::Load<DataFile>("GameOptions/GameOptions");
  for (const auto& [type, profile] : Member(rules->Root(), "profiles").items()) {
    // Defaults go in before the overrides, which replace values of the same name. Profiles share
    // the names too, so a later profile wins over an earlier one.
    options.LoadOptionDefaults(profile);
    if (const std::string name = GetOverrideProfile(profile, type); !name.empty()) {
      Log::Info(" *** profileName : {} ***", name);
      options.LoadOptionsOverrides(profile, name);
    }
  }
  options.UpdateValues();
  options.ApplyProfile();
}

std::string GameOptions::GetOverrideProfile(const Json& jProfile, std::string_view profileType) {
  const auto holds = [profileType](const Json& condition) {
    return DeviceMeets(Device::Facts(), condition.at(0).get<std::string>(), profileType);
  };
  for (const Json& entry : Member(jProfile, "selection")) {
    for (const auto& [name, alternatives] : entry.items()) {
      for (const Json& conditions : alternatives) {
        // One alternative is enough, but all conditions within it must hold. An empty list of
        // conditions holds on every device, and the first name that fits ends the search.
        if (std::all_of(conditions.begin(), conditions.end(), holds)) return name;
      }
    }
  }
  return "";
}

void GameOptions::LoadOptionDefaults(const Json& jProfile) {
  for (const Json& defaults : Member(jProfile, "defaults")) {
    for (const Json& option : Member(defaults, "Default")) {
      // The name is the first element and the value the second; entries with fewer than three
      // elements are skipped.
      if (option.size() >= 3) SetGenericValue(option[0].get<std::string>(), option[1]);
    }
  }
}

void GameOptions::LoadOptionsOverrides(const Json& jProfile, const std::string& profileName) {
  for (const auto& [name, value] : Member(Member(jProfile, "overrides"), profileName).items())
    SetGenericValue(name, value);
}

void GameOptions::SetGenericValue(std::string_view optionName, const Json& node) {
  if (node.is_boolean()) contentProvider.SetValue(optionName, node.get<bool>());
  // Numbers are stored as integers, so 2.7 becomes 2. Null, arrays and objects match none of these
  // checks and leave the option as it was.
  if (node.is_number()) contentProvider.SetValue(optionName, node.get<int>());
  if (node.is_string()) contentProvider.SetValue(optionName, node.get<std::string>());
}

void GameOptions::UpdateValues() {
  const int level = contentProvider.GetValue("qualityLevel", ToInt(Define::QUALITIES_LEVEL::MEDIUM));
  effects = {.physicsMode = contentProvider.GetValue("physics_Mode", 0),
             .lightingLimit = contentProvider.GetValue("lighting_maxQualityLimit", 0),
             .particlesLimit = contentProvider.GetValue("particles_maxQualityLimit", 0),
             .dof = contentProvider.GetValue("dof", false),
             .loadAllStadium = contentProvider.GetValue("load_allStadium", false),
             .texturesHightQuality = contentProvider.GetValue("textures_hightQuality", false),
             .qualityLevel = static_cast<Define::QUALITIES_LEVEL>(level)};
}

void GameOptions::ApplyProfile() const {
  Log::Info("effects.qualityLevel: {}", EnumName(effects.qualityLevel));
  SetEngineQualityLevel(ToInt(effects.qualityLevel));
  // IsHighProfile reads the global effects, so they must be filled by now: VERY_HIGH and above get
  // 60 frames, the rest 30.
  Screen::SetTargetFrameRate(IsHighProfile() ? 60 : 30);
  // Init picks its densities by the quality level, which is why it comes after the level is known.
  // A second load of the rules does not repeat it.
  GraphicProfiler::GraphicsProfiler::Init(nullptr);
}

}  // namespace zarvo
