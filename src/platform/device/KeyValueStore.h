#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace zarvo {

// The device's small store of texts by key: `store.db` in the data folder. Changes are seen at once,
// and reach the disk with Save, on going to the background and at the end of the run.
//
// Every save is followed by a spare copy, `store-spare.db`. A damaged store is set aside and the spare
// takes its place. A store that is out of reach (locked by another program, not yet writable) is
// never written over: the run goes on from the spare, and each save tries the store again; the first
// that can read it keeps the store's values and puts this run's own changes on top.
class KeyValueStore {
 public:
  // Whether a value is one that the spare may be made from.
  using WholeCheck = bool (*)(std::string_view value);

  ~KeyValueStore();

  static bool HasKey(std::string_view key);
  static std::string GetString(std::string_view key, std::string_view otherwise = "");
  static int GetInt(std::string_view key, int otherwise = 0);

  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Puts the value under another key, as a record that is set aside. Unlike a deletion, this keeps
  // the spare from following while `from` is guarded.
  static void MoveKey(std::string_view from, std::string_view to);

  // Writes all changes in one transaction. When that fails it logs why and returns false; the old
  // save stays, and the next call tries again.
  static bool Save();

  // Names a record that must never be lost from both files: a save copies the store into the spare
  // only while the store's value under `key` passes `isWhole`, or the store has none and the spare
  // has none either (or the run deleted it on purpose). `isWhole` runs on the main thread.
  static void Guard(std::string_view key, WholeCheck isWhole);
  // The spare's value under `key`, for a record of the store that is damaged; nothing when the spare
  // has none or cannot be read.
  static std::optional<std::string> GetSpareString(std::string_view key);

 private:
  using Rows = std::map<std::string, std::string, std::less<>>;

  // Reads the store on first use.
  static KeyValueStore& Opened();
  void Load();
  // Tries a store that was out of reach once more, and merges it with this run's values.
  bool Reread();
  bool Flush();
  // Records that this run looked for in the spare while it could not be read, and that the spare holds
  // whole once it can be, are kept as the spare has them: the run began without knowing them.
  void TakeBackFromSpare();
  void Touch(std::string_view key);
  bool IsWhole(const Rows& rows, std::string_view key) const;
  // The spare's rows, read once; null while it cannot be read.
  const Rows* Spare();
  bool SpareMayFollow(const Rows& rows);
  void WriteSpare(const Rows& rows);

  std::string folder_;
  Rows values_;
  bool loaded_ = false;
  bool changed_ = false;

  // While the store is unread: what this run began from (the spare's values, or none), the keys that
  // it set or deleted since, and whether it deleted all.
  bool unread_ = false;
  Rows base_;
  std::set<std::string, std::less<>> touched_;
  // Values of the store that this run changed without having seen them whole; they stay as the store
  // has them until the run ends, so that nothing made without knowing them replaces them.
  Rows kept_;

  std::map<std::string, WholeCheck, std::less<>> guards_;
  // Keys that this run deleted on purpose, so that the spare may follow without them.
  std::set<std::string, std::less<>> deleted_;
  bool deletedAll_ = false;
  std::optional<Rows> spare_;
  // Keys asked of the spare while it was out of reach; until it can be read, it is not written.
  std::set<std::string, std::less<>> unseenInSpare_;
};

}  // namespace zarvo
