#include "platform/device/KeyValueStore.h"

#include <filesystem>
#include <mutex>
#include <utility>

#include "platform/device/AsideRecords.h"
#include "platform/device/StoreFile.h"
#include "platform/engine/DiskThread.h"
#include "platform/engine/EngineOptions.h"
#include "platform/engine/Global.h"
#include "platform/engine/Log.h"

namespace zarvo {
namespace {

namespace fs = std::filesystem;

using Rows = StoreRows;
using Rules = std::map<std::string, KeyValueStore::Rule, std::less<>>;
using Keys = std::set<std::string, std::less<>>;

constexpr std::string_view kStore = "store.db";
constexpr std::string_view kSpare = "store-spare.db";

// What a file held when it was read. A damaged one is set aside, to be replaced; one that cannot be set
// aside counts as out of reach (locked by another program, not readable yet).
struct FileRead {
  enum Outcome { Read, Missing, SetAside, OutOfReach } outcome;
  Rows rows;

  // The rows that a write replaces; nothing when the file must not be written yet.
  std::optional<Rows> Known() const { return outcome == OutOfReach ? std::nullopt : std::optional(rows); }
};

FileRead ReadOrSetAside(const fs::path& file) {
  if (!StoreFileExists(file)) return {FileRead::Missing, {}};
  try {
    return {FileRead::Read, ReadStoreFile(file)};
  } catch (const StoreError& error) {
    Log::Error("{}", error.what());
    return {error.damaged && SetAsideStoreFile(file) ? FileRead::SetAside : FileRead::OutOfReach, {}};
  }
}

const std::string* Find(const Rows& rows, std::string_view key) {
  const auto found = rows.find(key);
  return found != rows.end() ? &found->second : nullptr;
}

// Sets or, for nothing, erases the value of `key`.
void Put(Rows& rows, const std::string& key, const std::string* value) {
  if (value) {
    rows.insert_or_assign(key, *value);
  } else {
    rows.erase(key);
  }
}

std::optional<std::string_view> ValueOf(const Rows& rows, std::string_view key) {
  const std::string* value = Find(rows, key);
  return value ? std::optional<std::string_view>(*value) : std::nullopt;
}

// What one save hands to the store's thread.
struct Saving {
  Rows values;
  Keys changed;
  bool deletedAll = false;
  Rules rules;
};

}  // namespace

// The store's thread, and all that it knows of the files. It alone writes them once the store is open.
struct KeyValueStore::Writer {
  Writer(const fs::path& folder, bool durable, Rows storeAtLaunch, Rows spareAtLaunch)
      : store_(folder / kStore),
        spare_(folder / kSpare),
        durable_(durable),
        storeAtLaunch_(std::move(storeAtLaunch)),
        spareAtLaunch_(std::move(spareAtLaunch)) {}

  // A save that is still waiting when a newer one comes gives way to it.
  void Hand(Saving saving) {
    const std::scoped_lock lock(mutex_);
    if (std::exchange(waiting_, std::move(saving))) return;
    thread_.Run([this] { WriteWaiting(); });
  }

  bool Wait() {
    thread_.Wait();
    return !Failed();
  }

  // The last save that was written failed, so the next is owed even without a change.
  bool Failed() {
    const std::scoped_lock lock(mutex_);
    return failed_;
  }

 private:
  void WriteWaiting() {
    std::optional<Saving> saving;
    {
      const std::scoped_lock lock(mutex_);
      saving.swap(waiting_);
    }
    const bool saved = Write(*saving);
    const std::scoped_lock lock(mutex_);
    failed_ = !saved;
  }

  // One file as a save finds it: what it holds, what this thread wrote there last, and what the run
  // read there at launch.
  struct Found {
    const fs::path& file;
    std::optional<Rows> present;  // nothing while it is out of reach
    const Rows& written;
    const Rows& atLaunch;
  };

  // The store first, then the spare, each in one transaction.
  bool Write(const Saving& saving) {
    const Found store{store_, ReadOrSetAside(store_).Known(), writtenToStore_, storeAtLaunch_};
    if (!store.present) {
      Log::Error("not saved: {}: it could not be read, so it is left as it is", store_.string());
      return false;
    }
    const Found spare{spare_, ReadOrSetAside(spare_).Known(), writtenToSpare_, spareAtLaunch_};

    // The store keeps what this run has not changed, its records kept aside among them.
    const Rows rows = OnTopOf(*store.present, saving);
    Rows forStore = rows, forSpare = rows;
    // What the spare alone keeps aside, as when the store was put back to an older copy, stays too.
    if (spare.present) {
      for (const auto& [key, value] : *spare.present) {
        if (!IsAsideKey(key) || rows.contains(key)) continue;
        forStore.emplace(key, value);
        forSpare.emplace(key, value);
      }
    }
    Keys keptInStore, keptInSpare;
    for (const auto& [key, rule] : saving.rules) {
      const Replacing inStore = Judge(rows, store, key, rule);
      const Replacing inSpare = spare.present ? Judge(rows, spare, key, rule) : Replacing::Allowed;
      for (const auto& [found, judged] : {std::pair{&store, inStore}, {&spare, inSpare}}) {
        if (judged == Replacing::AfterKeepingAside)
          KeepAsideInBoth(forStore, forSpare, key, *Find(*found->present, key));
      }
      const bool storeStays = inStore == Replacing::Refused, spareStays = inSpare == Replacing::Refused;
      if (!storeStays && !spareStays) continue;
      // A value that may not be replaced stays, and the other file takes it too unless its own must stay.
      // This run's own value is kept aside in both, in place of the one that an earlier save kept so.
      if (const std::string* mine = Find(rows, key)) {
        if (const auto earlier = ownAside_.find(key); earlier != ownAside_.end()) {
          forStore.erase(earlier->second);
          forSpare.erase(earlier->second);
        }
        ownAside_.insert_or_assign(key, KeepAsideInBoth(forStore, forSpare, key, *mine));
      }
      const Found& stays = storeStays ? store : spare;
      Keep(forStore, storeStays ? store : stays, key, keptInStore);
      Keep(forSpare, spareStays ? spare : stays, key, keptInSpare);
    }
    TrimAside(forStore);
    TrimAside(forSpare);

    try {
      WriteStoreFile(store_, forStore, durable_);
    } catch (const StoreError& error) {
      Log::Error("not saved: {}", error.what());
      // Damaged during this run: all its values are in memory, so the next save makes it anew.
      if (error.damaged) SetAsideStoreFile(store_);
      return false;
    }
    writtenToStore_ = Mine(forStore, saving, keptInStore);

    if (!spare.present) {
      Log::Warning("{} is left as it is, since it could not be read", spare_.string());
      return true;
    }
    try {
      WriteStoreFile(spare_, forSpare, durable_);
      writtenToSpare_ = Mine(forSpare, saving, keptInSpare);
    } catch (const StoreError& error) {
      Log::Warning("{}", error.what());
      if (error.damaged) SetAsideStoreFile(spare_);
    }
    return true;
  }

  // What the store holds, with this run's changes on top.
  static Rows OnTopOf(const Rows& store, const Saving& saving) {
    if (saving.deletedAll) return saving.values;
    Rows rows = store;
    for (const std::string& key : saving.changed) Put(rows, key, Find(saving.values, key));
    return rows;
  }

  // Judges by `rule` what a file holds under `key`, unless `rows` would put the same there or this
  // thread wrote it itself. What this run read at launch is judged like any other value.
  static Replacing Judge(const Rows& rows, const Found& found, std::string_view key, const Rule& rule) {
    const std::optional<std::string_view> present = ValueOf(*found.present, key);
    if (present == ValueOf(rows, key) || (present && present == ValueOf(found.written, key)))
      return Replacing::Allowed;
    return rule(present, present && present == ValueOf(found.atLaunch, key));
  }

  static std::string KeepAsideInBoth(Rows& forStore, Rows& forSpare, std::string_view key,
                                     const std::string& value) {
    std::string aside = KeepAside(forStore, key, value);
    forSpare.insert_or_assign(aside, value);
    return aside;
  }

  // Puts the value that `found` holds under `key` into `rows`, as one that this run did not make.
  static void Keep(Rows& rows, const Found& found, const std::string& key, Keys& kept) {
    Log::Warning("\"{}\" stays as {} has it: this run did not make it, and may not replace it", key,
                 found.file.string());
    Put(rows, key, Find(*found.present, key));
    kept.insert(key);
  }

  // What this run chose of the rows that a file was given: the values of the keys that it changed, but
  // for those that a guard kept as they were. What the file held and this run only carried over is not
  // its own.
  static Rows Mine(const Rows& rows, const Saving& saving, const Keys& kept) {
    Rows mine;
    for (const auto& [key, value] : rows) {
      if ((saving.deletedAll || saving.changed.contains(key)) && !kept.contains(key))
        mine.emplace(key, value);
    }
    return mine;
  }

  const fs::path store_, spare_;
  const bool durable_;
  const Rows storeAtLaunch_, spareAtLaunch_;

  std::mutex mutex_;
  std::optional<Saving> waiting_;
  bool failed_ = false;

  // The store's thread alone: what it wrote to each file last, and the aside key of this run's own value
  // of each key that a guard kept from replacing another.
  Rows writtenToStore_, writtenToSpare_;
  std::map<std::string, std::string, std::less<>> ownAside_;

  // Last, so that it ends first, with the save that waits.
  DiskThread thread_;
};

KeyValueStore::KeyValueStore() = default;

KeyValueStore::~KeyValueStore() {
  if (!writer_) return;
  HandOver();
  writer_.reset();  // writes what waits, then ends the thread
}

bool KeyValueStore::HasKey(std::string_view key) { return Opened().values_.contains(key); }

std::string KeyValueStore::GetString(std::string_view key, std::string_view otherwise) {
  const std::string* value = Find(Opened().values_, key);
  return value ? *value : std::string(otherwise);
}

int KeyValueStore::GetInt(std::string_view key, int otherwise) {
  return ParseNumber<int>(GetString(key)).value_or(otherwise);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
  KeyValueStore& store = Opened();
  if (key.size() > kStoreValueBytes || value.size() > kStoreValueBytes) {
    return Log::Error("\"{}\" is not kept: {} bytes is more than the store reads back", key.substr(0, 64),
                      value.size());
  }
  const auto [entry, isNew] = store.values_.try_emplace(std::string(key));
  if (!isNew && entry->second == value) return;
  entry->second = value;
  store.Change(key);
}

void KeyValueStore::SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

// A record deleted on purpose is not looked for in the spare either, which follows at the next save.
void KeyValueStore::DeleteKey(std::string_view key) {
  KeyValueStore& store = Opened();
  if (store.spare_) store.spare_->erase(std::string(key));
  if (store.values_.erase(std::string(key)) == 0) return;
  store.Change(key);
}

void KeyValueStore::DeleteAll() {
  KeyValueStore& store = Opened();
  if (store.spare_) store.spare_->clear();
  store.values_.clear();
  store.deletedAll_ = true;
  store.unsaved_ = true;
}

void KeyValueStore::SetAside(std::string_view key) {
  KeyValueStore& store = Opened();
  const auto found = store.values_.find(key);
  if (found == store.values_.end()) return;
  std::string value = std::move(found->second);
  store.values_.erase(found);
  store.Change(key);
  const std::string aside = KeepAside(store.values_, key, std::move(value));
  store.Change(aside);
}

std::optional<std::string> KeyValueStore::GetSpareString(std::string_view key) {
  const KeyValueStore& store = Opened();
  if (!store.spare_) return std::nullopt;
  const std::string* value = Find(*store.spare_, key);
  return value ? std::optional(*value) : std::nullopt;
}

bool KeyValueStore::ReadBothFiles() { return Opened().readBoth_; }

void KeyValueStore::Guard(std::string_view key, Rule rule) {
  Global<KeyValueStore>().guards_.insert_or_assign(std::string(key), std::move(rule));
}

void KeyValueStore::Save() { Opened().HandOver(); }

bool KeyValueStore::WaitForSaves() { return Opened().writer_->Wait(); }

KeyValueStore& KeyValueStore::Opened() {
  KeyValueStore& store = Global<KeyValueStore>();
  if (!store.writer_) store.Open();
  return store;
}

void KeyValueStore::Open() {
  const EngineOptions& options = Global<EngineOptions>();
  const fs::path folder = options.dataFolder;
  const fs::path file = folder / kStore;
  const bool setAsideBefore = WasSetAside(file);
  const FileRead store = ReadOrSetAside(file);
  spare_ = ReadOrSetAside(folder / kSpare).Known();
  switch (store.outcome) {
    case FileRead::Read:
      values_ = store.rows;
      break;
    case FileRead::Missing:
      // New, or deleted on purpose; unless a run set it aside and ended before it could replace it.
      if (!setAsideBefore) break;
      [[fallthrough]];
    case FileRead::SetAside:
    case FileRead::OutOfReach:
      if (spare_) values_ = *spare_;
      if (spare_ && !spare_->empty()) Log::Warning("{} takes the place of {}", kSpare, kStore);
      // A store that is gone is made anew from the spare; one out of reach gets only this run's changes.
      if (store.outcome != FileRead::OutOfReach) {
        for (const auto& [key, value] : values_) Change(key);
      }
      break;
  }
  readBoth_ = store.outcome != FileRead::OutOfReach && spare_.has_value();
  writer_ = std::make_unique<Writer>(folder, options.WaitsForDisk(), store.rows, spare_.value_or(Rows()));
  // A store set aside is replaced at once.
  HandOver();
}

void KeyValueStore::HandOver() {
  if (!std::exchange(unsaved_, false) && !writer_->Failed()) return;
  writer_->Hand({values_, changed_, deletedAll_, guards_});
}

void KeyValueStore::Change(std::string_view key) {
  unsaved_ = true;
  changed_.emplace(key);
}

}  // namespace zarvo
