#include "core/profile/ProfileStore.h"

#include "core/profile/VCrypto.h"
#include "core/runtime/RecordJson.h"
#include "platform/device/KeyValueStore.h"
#include "platform/engine/Log.h"

namespace zarvo::ProfileStore {
namespace {

template <class T>
void CheckRange(std::string_view name, T value, T least, T most) {
  if (value < least || value > most) throw FormatError(fmt::format("{} is out of range", name));
}

// A count that no career can have is cut to the nearest that one can, and the rest of the profile stays.
void KeepInCareerRange(std::string_view name, int& count) {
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
}

void Validate(const ProfileSetting& settings) {
  CheckRange("mLanguage", ToInt(settings.mLanguage), -1, kLanguageCount - 1);
}

void Validate(const auto&) {}

template <class T>
T Parse(std::string_view json) {
  T record = RecordJson::Parse<T>(json);
  Validate(record);
  return record;
}

void SetAside(std::string_view key, std::string_view why) {
  std::string aside;
  for (int number = 1; aside.empty() || KeyValueStore::HasKey(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", key, number);
  }
  KeyValueStore::MoveKey(key, aside);
  Log::Error("The record \"{}\" is damaged ({}) and is kept as \"{}\"", key, why, aside);
}

template <class T>
std::optional<T> Decoded(std::string_view text, T (*decode)(std::string_view)) {
  try {
    return decode(text);
  } catch (const FormatError&) {
    return std::nullopt;
  }
}

bool IsWholeCareer(std::string_view envelope) { return Decoded(envelope, Decode).has_value(); }

// The spare must not follow a store whose career is damaged. Each entry point says so again, since
// the store may be saved before the profile is read.
void GuardCareer() { KeyValueStore::Guard(Define::KEY_PROFILES, IsWholeCareer); }

template <class T>
std::optional<T> ReadOrSetAside(std::string_view key, T (*decode)(std::string_view)) {
  if (!KeyValueStore::HasKey(key)) return std::nullopt;
  try {
    return decode(KeyValueStore::GetString(key));
  } catch (const FormatError& error) {
    SetAside(key, error.what());
  }
  const std::optional<std::string> spare = KeyValueStore::GetSpareString(key);
  std::optional<T> record = spare ? Decoded(*spare, decode) : std::nullopt;
  if (record) {
    KeyValueStore::SetString(key, *spare);
    Log::Warning("The record \"{}\" is taken from the spare", key);
  }
  return record;
}

}  // namespace

std::string Encode(const Profiles& profile) {
  return VCrypto::Encrypt(RecordJson::Write(profile), Define::ENCRYPT_KEY_VERSION);
}

Profiles Decode(std::string_view envelope) {
  return Parse<Profiles>(VCrypto::Decrypt(envelope, Define::ENCRYPT_KEY_VERSION));
}

Career ReadCareer() {
  GuardCareer();
  const std::string_view keys[] = {Define::KEY_PROFILES, kLastGoodKey};
  Career career;
  std::string envelope;
  for (const std::string_view key : keys) {
    if (!KeyValueStore::HasKey(key)) continue;
    career.lost = true;
    envelope = KeyValueStore::GetString(key);
    try {
      career.profile = Decode(envelope);
      if (key == Define::KEY_PROFILES) return {std::move(career.profile), /*lost=*/false};
      break;
    } catch (const FormatError& error) {
      SetAside(key, error.what());
    }
  }
  for (const std::string_view key : keys) {
    if (career.profile) break;
    const std::optional<std::string> spare = KeyValueStore::GetSpareString(key);
    if (!spare) continue;
    career.lost = true;
    career.profile = Decoded(*spare, Decode);
    envelope = *spare;
    if (career.profile) Log::Warning("The career is taken from the spare's \"{}\"", key);
  }

  // Replaced in one save: the store is never without a whole career that some copy still had.
  if (career.profile) {
    KeyValueStore::SetString(Define::KEY_PROFILES, envelope);
    KeyValueStore::SetString(kLastGoodKey, envelope);
  }
  career.lost = career.lost && !career.profile;
  KeyValueStore::Save();
  return career;
}

std::optional<Profiles> ReadProfile() { return ReadCareer().profile; }

std::string WriteProfile(const Profiles& profile) {
  GuardCareer();
  std::string envelope = Encode(profile);
  KeyValueStore::SetString(Define::KEY_PROFILES, envelope);
  KeyValueStore::SetString(kLastGoodKey, envelope);
  return envelope;
}

void DeleteProfile() {
  GuardCareer();
  KeyValueStore::DeleteKey(Define::KEY_PROFILES);
  KeyValueStore::DeleteKey(kLastGoodKey);
}

template <class T>
bool Read(std::string_view key, T& record) {
  GuardCareer();
  const std::optional<T> stored = ReadOrSetAside(key, Parse<T>);
  if (stored) record = *stored;
  return stored.has_value();
}

template <class T>
void Write(std::string_view key, const T& record) {
  GuardCareer();
  KeyValueStore::SetString(key, RecordJson::Write(record));
}

template bool Read(std::string_view, ProfileSetting&);
template bool Read(std::string_view, AgeGate&);
template bool Read(std::string_view, TrackingEventPlayedMission&);
template bool Read(std::string_view, TrackingEquipItemTimeSpent&);
template void Write(std::string_view, const ProfileSetting&);
template void Write(std::string_view, const AgeGate&);
template void Write(std::string_view, const TrackingEventPlayedMission&);
template void Write(std::string_view, const TrackingEquipItemTimeSpent&);

}  // namespace zarvo::ProfileStore
