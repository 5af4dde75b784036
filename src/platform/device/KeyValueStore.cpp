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

bool Exists(const fs::path& file) {
  std::error_code error;
  return fs::exists(file, error) || error;
}

std::string AsideName(const fs::path& file, int number) {
  return fmt::format("{}.damaged-{}", file.string(), number);
}

bool SetAside(const fs::path& file) {
  std::error_code error;
  for (int number = 1; !error; ++number) {
    const std::string aside = AsideName(file, number);
    if (fs::exists(aside, error) || error) continue;
    fs::rename(file, aside, error);
    if (error) break;
    // Its journal, if it has one, must not be played back into the next store.
    fs::rename(file.string() + "-journal", aside + "-journal", error);
    return true;
  }
  return false;
}

// The spare is not worth a wait for the disk: it is needed only when the store itself is lost.
void WriteSpare(const fs::path& file, const StoreRows& rows) {
  try {
    WriteStoreFile(file, rows, /*durable=*/false);
  } catch (const StoreError& error) {
    Log::Warning("{}", error.what());
    if (std::error_code ignored; error.damaged) fs::remove(file, ignored);
  }
}

}  // namespace

KeyValueStore::~KeyValueStore() { Flush(); }

bool KeyValueStore::HasKey(std::string_view key) { return Opened().values_.contains(key); }

std::string KeyValueStore::GetString(std::string_view key, std::string_view otherwise) {
  const StoreRows& values = Opened().values_;
  const auto found = values.find(key);
  return found != values.end() ? found->second : std::string(otherwise);
}

int KeyValueStore::GetInt(std::string_view key, int otherwise) {
  return ParseNumber<int>(GetString(key)).value_or(otherwise);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
  KeyValueStore& store = Opened();
  const auto [entry, isNew] = store.values_.try_emplace(std::string(key));
  store.changed_ |= isNew || entry->second != value;
  entry->second = value;
}

void KeyValueStore::SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

void KeyValueStore::DeleteKey(std::string_view key) {
  KeyValueStore& store = Opened();
  store.changed_ |= store.values_.erase(std::string(key)) > 0;
}

void KeyValueStore::DeleteAll() {
  KeyValueStore& store = Opened();
  store.values_.clear();
  store.changed_ = true;
}

bool KeyValueStore::Save() { return Global<KeyValueStore>().Flush(); }

KeyValueStore& KeyValueStore::Opened() {
  KeyValueStore& store = Global<KeyValueStore>();
  if (!std::exchange(store.loaded_, true)) store.Load();
  return store;
}

void KeyValueStore::Load() {
  folder_ = Global<EngineOptions>().dataFolder;
  const fs::path file = fs::path(folder_) / kStore;
  const fs::path spare = fs::path(folder_) / kSpare;
  if (Exists(file)) {
    try {
      values_ = ReadStoreFile(file);
      return;
    } catch (const StoreError& error) {
      Log::Error("{}", error.what());
      writable_ = error.damaged && SetAside(file);
    }
  } else if (!Exists(AsideName(file, 1))) {
    return;  // new, or deleted on purpose; otherwise the last run set it aside and could not replace it
  }

  if (!Exists(spare)) return;
  try {
    values_ = ReadStoreFile(spare);
    Log::Warning("{} takes the place of {}", kSpare, kStore);
    changed_ = writable_;
    Flush();
  } catch (const StoreError& error) {
    Log::Error("{}", error.what());
    if (error.damaged) SetAside(spare);
  }
}

bool KeyValueStore::Flush() {
  if (!changed_) return true;
  const fs::path file = fs::path(folder_) / kStore;
  try {
    if (!writable_) throw StoreError(file.string(), "it could not be read, so it is left as it is");
    WriteStoreFile(file, values_, /*durable=*/!Global<EngineOptions>().virtualClock);
  } catch (const StoreError& error) {
    Log::Error("not saved: {}", error.what());
    // Damaged during this run: all its values are in memory, so the next save makes it anew.
    if (error.damaged) SetAside(file);
    return false;
  }
  changed_ = false;
  WriteSpare(fs::path(folder_) / kSpare, values_);
  return true;
}

}  // namespace zarvo
