#include "platform/device/KeyValueStore.h"

#include <filesystem>
#include <utility>

#include "platform/device/StoreFile.h"
#include "platform/engine/EngineOptions.h"
#include "platform/engine/Global.h"
#include "platform/engine/Log.h"

namespace zarvo {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kStore = "store.db";
constexpr std::string_view kSpare = "store-spare.db";

// A file that cannot be looked at counts as there. A link counts, whatever it points to.
bool Exists(const fs::path& file) {
  std::error_code error;
  return fs::symlink_status(file, error).type() != fs::file_type::not_found;
}

enum class Outcome { Read, SetAside, OutOfReach };

// A damaged file is set aside, to be replaced; one that cannot be set aside counts as out of reach.
Outcome ReadOrSetAside(const fs::path& file, StoreRows& rows) {
  try {
    rows = ReadStoreFile(file);
    return Outcome::Read;
  } catch (const StoreError& error) {
    Log::Error("{}", error.what());
    return error.damaged && SetAsideStoreFile(file) ? Outcome::SetAside : Outcome::OutOfReach;
  }
}

}  // namespace

KeyValueStore::~KeyValueStore() { Flush(); }

bool KeyValueStore::HasKey(std::string_view key) { return Opened().values_.contains(key); }

std::string KeyValueStore::GetString(std::string_view key, std::string_view otherwise) {
  const Rows& values = Opened().values_;
  const auto found = values.find(key);
  return found != values.end() ? found->second : std::string(otherwise);
}

int KeyValueStore::GetInt(std::string_view key, int otherwise) {
  return ParseNumber<int>(GetString(key)).value_or(otherwise);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
  KeyValueStore& store = Opened();
  const auto [entry, isNew] = store.values_.try_emplace(std::string(key));
  if (!isNew && entry->second == value) return;
  entry->second = value;
  store.changed_ = true;
  store.Touch(key);
  if (const auto deleted = store.deleted_.find(key); deleted != store.deleted_.end()) {
    store.deleted_.erase(deleted);
  }
}

void KeyValueStore::SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

void KeyValueStore::DeleteKey(std::string_view key) {
  KeyValueStore& store = Opened();
  if (store.values_.erase(std::string(key)) == 0) return;
  store.changed_ = true;
  store.Touch(key);
  store.deleted_.emplace(key);
}

void KeyValueStore::DeleteAll() {
  KeyValueStore& store = Opened();
  store.values_.clear();
  store.changed_ = true;
  store.deletedAll_ = true;
}

void KeyValueStore::MoveKey(std::string_view from, std::string_view to) {
  KeyValueStore& store = Opened();
  const auto found = store.values_.find(from);
  if (found == store.values_.end()) return;
  std::string value = std::move(found->second);
  store.values_.erase(found);
  store.Touch(from);
  SetString(to, value);
}

bool KeyValueStore::Save() { return Global<KeyValueStore>().Flush(); }

void KeyValueStore::Guard(std::string_view key, WholeCheck isWhole) {
  auto& guards = Global<KeyValueStore>().guards_;
  if (const auto found = guards.find(key); found != guards.end()) {
    found->second = isWhole;
  } else {
    guards.emplace(key, isWhole);
  }
}

std::optional<std::string> KeyValueStore::GetSpareString(std::string_view key) {
  KeyValueStore& store = Opened();
  const Rows* spare = store.Spare();
  if (!spare) {
    store.unseenInSpare_.emplace(key);
    return std::nullopt;
  }
  const auto found = spare->find(key);
  return found != spare->end() ? std::optional(found->second) : std::nullopt;
}

KeyValueStore& KeyValueStore::Opened() {
  KeyValueStore& store = Global<KeyValueStore>();
  if (!std::exchange(store.loaded_, true)) store.Load();
  return store;
}

void KeyValueStore::Load() {
  folder_ = Global<EngineOptions>().dataFolder;
  const fs::path file = fs::path(folder_) / kStore;
  if (Exists(file)) {
    const Outcome outcome = ReadOrSetAside(file, values_);
    if (outcome == Outcome::Read) return;
    unread_ = outcome == Outcome::OutOfReach;
  } else if (!Exists(StoreAsideName(file, 1))) {
    return;  // new, or deleted on purpose; otherwise the last run set it aside and could not replace it
  }

  const Rows* spare = Spare();
  if (spare && Exists(fs::path(folder_) / kSpare)) {
    values_ = *spare;
    Log::Warning("{} takes the place of {}", kSpare, kStore);
  }
  // With the store gone and the spare out of reach, nothing is known of what they hold.
  unread_ = unread_ || !spare;
  base_ = values_;
  if (!unread_) {
    changed_ = true;
    Flush();
  }
}

bool KeyValueStore::Reread() {
  const fs::path file = fs::path(folder_) / kStore;
  Rows merged;
  const Outcome outcome = Exists(file) ? ReadOrSetAside(file, merged) : Outcome::SetAside;
  if (outcome == Outcome::OutOfReach) return false;
  if (outcome == Outcome::SetAside) {
    // With no store left, the spare is what this run's changes go on top of.
    const Rows* spare = Spare();
    if (!spare) return false;
    merged = *spare;
  }
  if (deletedAll_) {
    merged = values_;
  } else {
    for (const std::string& key : touched_) {
      if (!IsWhole(base_, key) && IsWhole(merged, key)) {
        Log::Warning("\"{}\" stays as {} has it, since this run began without it", key, kStore);
        kept_.insert_or_assign(key, merged.find(key)->second);
      }
      const auto mine = values_.find(key);
      if (mine != values_.end()) {
        merged.insert_or_assign(key, mine->second);
      } else {
        merged.erase(key);
      }
    }
  }
  Log::Info("{} can be read again, and this run's changes go into it", kStore);
  values_ = std::move(merged);
  unread_ = false;
  base_.clear();
  touched_.clear();
  return true;
}

bool KeyValueStore::Flush() {
  if (!changed_) return true;
  const fs::path file = fs::path(folder_) / kStore;
  if (unread_ && !Reread()) {
    Log::Error("not saved: {}: it could not be read, so it is left as it is", file.string());
    return false;
  }
  TakeBackFromSpare();
  Rows rows = values_;
  for (const auto& [key, value] : kept_) rows.insert_or_assign(key, value);
  try {
    WriteStoreFile(file, rows, Global<EngineOptions>().WaitsForDisk());
  } catch (const StoreError& error) {
    Log::Error("not saved: {}", error.what());
    // Damaged during this run: all its values are in memory, so the next save makes it anew.
    if (error.damaged) SetAsideStoreFile(file);
    return false;
  }
  changed_ = false;
  if (SpareMayFollow(rows)) WriteSpare(rows);
  return true;
}

void KeyValueStore::TakeBackFromSpare() {
  if (unseenInSpare_.empty()) return;
  const Rows* spare = Spare();
  if (!spare) return;
  for (const std::string& key : unseenInSpare_) {
    if (!IsWhole(*spare, key)) continue;
    Log::Warning("\"{}\" is taken back from {}, which could not be read when this run looked for it", key,
                 kSpare);
    kept_.insert_or_assign(key, spare->find(key)->second);
  }
  unseenInSpare_.clear();
}

void KeyValueStore::Touch(std::string_view key) {
  if (unread_) touched_.emplace(key);
}

bool KeyValueStore::IsWhole(const Rows& rows, std::string_view key) const {
  const auto found = rows.find(key);
  if (found == rows.end()) return false;
  const auto guard = guards_.find(key);
  return guard == guards_.end() || guard->second(found->second);
}

const KeyValueStore::Rows* KeyValueStore::Spare() {
  if (spare_) return &*spare_;
  const fs::path file = fs::path(folder_) / kSpare;
  if (!Exists(file)) return &spare_.emplace();
  switch (Rows rows; ReadOrSetAside(file, rows)) {
    case Outcome::Read:
      return &spare_.emplace(std::move(rows));
    case Outcome::SetAside:
      return &spare_.emplace();
    case Outcome::OutOfReach:
      return nullptr;
  }
  return nullptr;
}

// The spare follows a store that holds each guarded record whole. While the store's is damaged or
// missing and the spare has one, the spare stays as it is: it may be the last good copy.
bool KeyValueStore::SpareMayFollow(const Rows& rows) {
  if (!unseenInSpare_.empty()) return false;
  for (const auto& [key, isWhole] : guards_) {
    const auto found = rows.find(key);
    if (found != rows.end() && isWhole(found->second)) continue;
    if (found == rows.end()) {
      if (deletedAll_ || deleted_.contains(key)) continue;
      const Rows* spare = Spare();
      if (spare && !spare->contains(key)) continue;
      return false;
    }
    Log::Warning("{} is left as it is while the \"{}\" of {} is damaged", kSpare, key, kStore);
    return false;
  }
  return true;
}

// A damaged spare, or something else in its place, is set aside and made anew.
void KeyValueStore::WriteSpare(const Rows& rows) {
  const fs::path file = fs::path(folder_) / kSpare;
  spare_.reset();
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      WriteStoreFile(file, rows, Global<EngineOptions>().WaitsForDisk());
      spare_ = rows;
      return;
    } catch (const StoreError& error) {
      Log::Warning("{}", error.what());
      if (!error.damaged || !SetAsideStoreFile(file)) return;
    }
  }
}

}  // namespace zarvo
