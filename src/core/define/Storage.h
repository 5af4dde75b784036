#pragma once

#include <string_view>

namespace zarvo::Define {

// The records of the key-value store.
inline constexpr std::string_view KEY_PROFILES = "profiles";
inline constexpr std::string_view KEY_SETTINGS = "settings";
inline constexpr std::string_view KEY_TRACKING_PM = "trackingPlayerMission";
inline constexpr std::string_view KEY_TRACKING_EI = "trackingEquipItem";
inline constexpr std::string_view KEY_AGE_GATE = "ageGate";

// The account of a profile that was never uploaded, and the name of a stem that a song lacks.
inline constexpr std::string_view NULL_VALUE = "NULL";

// The key of the profile, its cloud copy and the remote sheets: the build setting ZARVO_PROFILE_KEY.
extern const std::string_view ENCRYPT_KEY_VERSION;

}  // namespace zarvo::Define
