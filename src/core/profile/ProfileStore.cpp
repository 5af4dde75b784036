/*
 * Turns the player's records into stored text and back, and checks their values on the way in. The
 * career goes through Encode and Decode, which put its JSON inside the VCrypto envelope, while the
 * settings, the age gate and the tracking records pass as plain JSON through Read and Write.
 * Reading always parses first and validates second, so a record that is handed out has passed
 * both. Read and Write also give the store a guard for their key before they touch its value.
 */
#include "core/profile/ProfileStore.h"

#include "core/profile/VCrypto.h"
#include "core/runtime/RecordJson.h"
#include "platform/device/KeyValueStore.h"
#include "platform/engine/Log.h"

namespace zarvo::ProfileStore {
namespace {

using Replacing = KeyValueStore::Replacing;

// Both ends are in range. The three values share one T, so an enum is compared with its own
// enumerators and an int with ints.
template <class T>
void CheckRange(std::string_view name, T value, T least, T most) {
  if (value < least || value > most) throw FormatError(fmt::format("{} is out of range", name));
}

// A count that no career can have is cut to the nearest that one can, and the rest of the profile stays.
void KeepInCareerRange(std::string_view name, int& count) {
  // Adding 0 leaves a count that fits as it is, so a different result means that the sum was cut
  // to the career's limits.
  const int kept = Define::CareerSum(count, 0);
  if (kept == count) return;
  Log::Warning("The profile's {} of {} is out of range and is read as {}", name, count, kept);
  count = kept;
}

// The values that the game uses as positions in its tables must hold, and the counts that it adds to are
// kept from the ends of an int.
void Validate(Profiles& profile) {
  CheckRange("Tutorial", profile.Tutorial, Define::TUTORIAL::START, Define::TUTORIAL::DONE);
  for (ProfileSongDifficulty& difficulty : profile.songDifficulty) {
    CheckRange("dicsCollect", difficulty.dicsCollect, 0, ToInt(Define::DISC_TYPE::PLATINUM));
    KeepInCareerRange("bestScore", difficulty.bestScore);
    KeepInCareerRange("specialMoves", difficulty.specialMoves);
    KeepInCareerRange("perfectCombo", difficulty.perfectCombo);
    KeepInCareerRange("totalSpecialMoves", difficulty.totalSpecialMoves);
  }
  KeepInCareerRange("Coin", profile.Coin);
  KeepInCareerRange("Disc", profile.Disc);
  KeepInCareerRange("saveVersion", profile.saveVersion);
  KeepInCareerRange("counterPopupRating", profile.counterPopupRating);
  KeepInCareerRange("ToursUnlocked", profile.ToursUnlocked);
  KeepInCareerRange("CostumesUnlocked", profile.CostumesUnlocked);
  KeepInCareerRange("localSaveCount", profile.localSaveCount);
}

void Validate(const ProfileSetting& settings) {
  // The lower end is -1, not 0, so the value just below the first language passes too.
  CheckRange("mLanguage", ToInt(settings.mLanguage), -1, kLanguageCount - 1);
}

// Takes the records that have no ranges to check. A record that needs checks gets an overload of
// its own, declared above Parse, or else this one is silently chosen.
void Validate(const auto&) {}

template <class T>
T Parse(std::string_view json) {
  T record = RecordJson::Parse<T>(json);
  Validate(record);
  return record;
}

template <class T>
bool IsWhole(std::string_view json) {
  // Whole means that the text both parses and validates. Only a FormatError counts as damage; any
  // other exception goes on to the caller.
  try {
    Parse<T>(json);
    return true;
  } catch (const FormatError&) {
    return false;
  }
}

// A damaged record of either file is kept aside before a save replaces it.
template <class T>
void GuardRecord(std::string_view key) {
  KeyValueStore::Guard(key, [](std::optional<std::string_view> present, bool) {
    // An absent record has nothing to keep, so it is simply allowed to be written.
    return present && !IsWhole<T>(*present) ? Replacing::AfterKeepingAside : Replacing::Allowed;
  });
}

}  // namespace

std::string Encode(const Profiles& profile) {
  return VCrypto::Encrypt(RecordJson::Write(profile), Define::ENCRYPT_KEY_VERSION);
}

Profiles Decode(std::string_view envelope) {
  // The tree is kept apart from the Profiles so that the layout can be read while the other
  // members are still untouched. A layout of 2 is refused as newer when this build writes 1; one
  // that is no number falls through to FromTree, which throws a plain FormatError.
  const RecordJson::Tree tree = ParseJsonObject(VCrypto::Decrypt(envelope, Define::ENCRYPT_KEY_VERSION));
  // Looked at before the rest, whose members a newer layout may have changed.
  if (const auto layout = tree.find("structureVersion");
      layout != tree.end() && layout->is_number() && layout->get<double>() > kStructureVersion) {
    throw NewerFormat(fmt::format("the profile's layout {} is a newer build's", layout->dump()));
  }
  Profiles profile;
  RecordJson::FromTree(tree, profile);
  Validate(profile);
  return profile;
}

template <class T>
bool Read(std::string_view key, T& record) {
  GuardRecord<T>(key);
  if (!KeyValueStore::HasKey(key)) return false;
  try {
    // Parse builds a whole new record before the assignment, so a throw leaves the caller's record
    // unchanged.
    record = Parse<T>(KeyValueStore::GetString(key));
    return true;
  } catch (const FormatError& error) {
    Log::Error("The record \"{}\" is damaged ({}) and is kept aside", key, error.what());
    KeyValueStore::SetAside(key);
  }
  // Only a damaged record gets this far; an absent one has returned false above without a look at
  // the spare.
  const std::optional<std::string> spare = KeyValueStore::GetSpareString(key);
  if (!spare || !IsWhole<T>(*spare)) return false;
  record = Parse<T>(*spare);
  // The spare's text is stored again under the key, so that the next read finds a whole record
  // there.
  KeyValueStore::SetString(key, *spare);
  Log::Warning("The record \"{}\" is taken from the spare", key);
  return true;
}

template <class T>
void Write(std::string_view key, const T& record) {
  GuardRecord<T>(key);
  KeyValueStore::SetString(key, RecordJson::Write(record));
}

// The templates are defined in this file alone, so each record type that callers use needs its
// line here for Read and for Write, or the program does not link.
template bool Read(std::string_view, ProfileSetting&);
template bool Read(std::string_view, AgeGate&);
template bool Read(std::string_view, TrackingEventPlayedMission&);
template bool Read(std::string_view, TrackingEquipItemTimeSpent&);
template void Write(std::string_view, const ProfileSetting&);
template void Write(std::string_view, const AgeGate&);
template void Write(std::string_view, const TrackingEventPlayedMission&);
template void Write(std::string_view, const TrackingEquipItemTimeSpent&);

}  // namespace zarvo::ProfileStore
