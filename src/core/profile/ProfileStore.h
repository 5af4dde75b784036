#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/profile/Profiles.h"
#include "core/profile/TrackingRecords.h"

// The player's records in the key-value store. A record that is damaged is moved to a key of its own
// when it is read, and is never written over; the spare's copy of it takes its place when that one is
// whole. Changes reach the disk with KeyValueStore::Save.
namespace zarvo::ProfileStore {

// Holds the last good profile, in case the one under KEY_PROFILES is damaged.
inline constexpr std::string_view kLastGoodKey = "profilesLastGood";

// Between a profile and its envelope. Decode throws FormatError, also for a value out of range.
std::string Encode(const Profiles& profile);
Profiles Decode(std::string_view envelope);

// What the device holds of the career.
struct Career {
  // The newest whole copy: the stored profile, the last good one, or the same two in the spare.
  std::optional<Profiles> profile;
  // There was a copy to read, and none of them is whole.
  bool lost = false;
};

// Damaged copies are set aside, and a whole one from further down takes the place of the first two
// at once. The spare is not written again until the store holds a whole profile.
Career ReadCareer();
// The newest whole copy of the career, as ReadCareer finds it.
std::optional<Profiles> ReadProfile();
// Gives the envelope.
std::string WriteProfile(const Profiles& profile);
void DeleteProfile();

// These take a ProfileSetting, an AgeGate or a tracking record. Read leaves it as it is, and gives
// false, when the stored one is absent or damaged.
template <class T>
bool Read(std::string_view key, T& record);
template <class T>
void Write(std::string_view key, const T& record);

}  // namespace zarvo::ProfileStore
