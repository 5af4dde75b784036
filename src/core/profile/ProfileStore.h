#pragma once

#include <string>
#include <string_view>

#include "core/profile/Profiles.h"
#include "core/profile/TrackingRecords.h"
#include "core/runtime/ParseJson.h"

// The player's records in the key-value store. A record that is damaged is set aside when it is read,
// and the spare's copy of it takes its place when that one is whole; no save replaces a damaged record
// of either file without keeping it aside. The career's copies are CareerCopies'. Changes reach the
// disk with KeyValueStore::Save.
namespace zarvo::ProfileStore {

// Holds the last good profile, in case the one under KEY_PROFILES is damaged.
inline constexpr std::string_view kLastGoodKey = "profilesLastGood";

// A profile of a layout that a newer build writes.
class NewerFormat : public FormatError {
 public:
  using FormatError::FormatError;
};

// Between a profile and its envelope. Decode throws FormatError, also for a value out of range, and
// NewerFormat for a profile of a newer build. Either may be called from any thread.
std::string Encode(const Profiles& profile);
Profiles Decode(std::string_view envelope);

// These take a ProfileSetting, an AgeGate or a tracking record. Read leaves it as it is, and gives
// false, when the stored one is absent or damaged.
template <class T>
bool Read(std::string_view key, T& record);
template <class T>
void Write(std::string_view key, const T& record);

}  // namespace zarvo::ProfileStore
