#include "core/profile/CareerCopies.h"

#include <algorithm>
#include <atomic>
#include <memory>

#include "core/profile/ProfileStore.h"
#include "platform/engine/Global.h"
#include "platform/engine/Log.h"

namespace zarvo::CareerCopies {
namespace {

using Replacing = KeyValueStore::Replacing;

// The highest local save count of a copy that this run has read, on the device or from the cloud; -1
// while it has read none, so that no copy, not even one without a count, is replaced unseen. The
// store's thread reads it through its rule, which shares it, since the last save may come after the
// engine's other state has ended.
struct Seen {
  std::shared_ptr<std::atomic<int>> most = std::make_shared<std::atomic<int>>(-1);
};

int MostSeen() { return Global<Seen>().most->load(); }

void See(int count) {
  std::atomic<int>& most = *Global<Seen>().most;
  most = std::max(most.load(), count);
}

// What one copy is worth.
struct Standing {
  enum Kind { Absent, Damaged, Newer, Whole } kind = Absent;
  std::optional<Profiles> profile;
  std::string why;
};

Standing StandingOf(std::optional<std::string_view> envelope) {
  if (!envelope) return {};
  try {
    return {Standing::Whole, ProfileStore::Decode(*envelope), {}};
  } catch (const ProfileStore::NewerFormat& error) {
    return {Standing::Newer, std::nullopt, error.what()};
  } catch (const FormatError& error) {
    return {Standing::Damaged, std::nullopt, error.what()};
  }
}

int Count(const Standing& copy) { return copy.profile ? copy.profile->localSaveCount : -1; }

// The store's rule for a copy that a save would replace.
Replacing MayReplace(std::optional<std::string_view> present, bool readAtLaunch, int seen) {
  const Standing old = StandingOf(present);
  switch (old.kind) {
    case Standing::Absent:
      return Replacing::Allowed;
    case Standing::Damaged:
      return Replacing::AfterKeepingAside;
    case Standing::Newer:
      return Replacing::Refused;
    case Standing::Whole:
      break;
  }
  // A copy that the run read was a candidate at launch. One that it never saw stays when it is newer than
  // any that it read, and is kept aside before it is replaced.
  if (readAtLaunch) return Replacing::Allowed;
  return Count(old) <= seen ? Replacing::AfterKeepingAside : Replacing::Refused;
}

// The store's rule; each entry point names it again, since the store may be saved before the profile
// is read.
void GuardCareer() {
  const auto rule = [most = Global<Seen>().most](std::optional<std::string_view> present, bool readAtLaunch) {
    return MayReplace(present, readAtLaunch, most->load());
  };
  for (const std::string_view key : {Define::KEY_PROFILES, ProfileStore::kLastGoodKey})
    KeyValueStore::Guard(key, rule);
}

}  // namespace

Career ReadNewest() {
  GuardCareer();
  struct Copy {
    std::string_view key;
    bool inSpare;
    std::optional<std::string> envelope;
    Standing standing;
  };
  Copy copies[] = {{Define::KEY_PROFILES, false},
                   {ProfileStore::kLastGoodKey, false},
                   {Define::KEY_PROFILES, true},
                   {ProfileStore::kLastGoodKey, true}};
  for (Copy& copy : copies) {
    if (copy.inSpare) {
      copy.envelope = KeyValueStore::GetSpareString(copy.key);
    } else if (KeyValueStore::HasKey(copy.key)) {
      copy.envelope = KeyValueStore::GetString(copy.key);
    }
    copy.standing = StandingOf(copy.envelope);
  }

  if (std::ranges::any_of(copies, [](const Copy& copy) { return copy.standing.kind == Standing::Newer; })) {
    Log::Error("The career on this device is a newer build's, so this one leaves it as it is");
    return {.newerFormat = true};
  }
  const Copy* newest = nullptr;
  bool any = false;
  for (const Copy& copy : copies) {
    any = any || copy.envelope;
    if (copy.standing.kind == Standing::Damaged && !copy.inSpare) {
      Log::Error("The record \"{}\" is damaged ({})", copy.key, copy.standing.why);
      KeyValueStore::SetAside(copy.key);
    }
    if (copy.standing.profile && (!newest || Count(copy.standing) > Count(newest->standing))) newest = &copy;
  }
  if (!newest) {
    KeyValueStore::Save();
    // With a file out of reach, its copies may be whole: the career is not known to be lost.
    return {.lost = any && KeyValueStore::ReadBothFiles()};
  }

  See(Count(newest->standing));
  if (newest != &copies[0]) {
    Log::Warning("The career is taken from {}\"{}\", the newest whole copy",
                 newest->inSpare ? "the spare's " : "", newest->key);
  }
  // Replaced in one save: the store is never without a whole career that some copy still had.
  KeyValueStore::SetString(Define::KEY_PROFILES, *newest->envelope);
  KeyValueStore::SetString(ProfileStore::kLastGoodKey, *newest->envelope);
  KeyValueStore::Save();
  return {.profile = newest->standing.profile};
}

void Saw(const Profiles& profile) { See(profile.localSaveCount); }

std::string Write(Profiles& profile) {
  GuardCareer();
  profile.localSaveCount = Define::CareerSum(std::max(profile.localSaveCount, MostSeen()), 1);
  std::string envelope = ProfileStore::Encode(profile);
  KeyValueStore::SetString(Define::KEY_PROFILES, envelope);
  KeyValueStore::SetString(ProfileStore::kLastGoodKey, envelope);
  return envelope;
}

void Delete() {
  GuardCareer();
  KeyValueStore::DeleteKey(Define::KEY_PROFILES);
  KeyValueStore::DeleteKey(ProfileStore::kLastGoodKey);
}

}  // namespace zarvo::CareerCopies
