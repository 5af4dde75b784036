#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace zarvo {

// The device's small store of texts by key: `store.db` in the data folder, followed by a spare copy,
// `store-spare.db`. Changes are seen at once in memory and reach the disk with Save, which hands them
// to a thread of the store's own: the frame never waits for the disk.
//
// The store reads and writes files; it leaves the choice of what a file may hold to the rules that
// its users name with Guard. What it does itself:
// - A damaged file is set aside, and the other takes its place.
// - A save puts this run's changes on top of what the store holds. A store that is out of reach is
//   never written over unread: the run goes on from the spare, and each save tries the store again.
// - The spare follows the store: it is written after it, with the same rows, but for a value that a
//   rule keeps in one file, which the other takes too unless its own must stay. This run's own value
//   is then kept aside in both, so that nothing is lost.
class KeyValueStore {
 public:
  // What a save may do with a value that a file holds and that this run did not write there.
  enum class Replacing { Allowed, Refused, AfterKeepingAside };
  // Runs on the store's thread. The text is nothing when the file has no such record; `readAtLaunch` tells
  // whether the run read that very value there when the store opened.
  using Rule = std::function<Replacing(std::optional<std::string_view> present, bool readAtLaunch)>;

  KeyValueStore();
  ~KeyValueStore();

  static bool HasKey(std::string_view key);
  static std::string GetString(std::string_view key, std::string_view otherwise = "");
  static int GetInt(std::string_view key, int otherwise = 0);

  // A value longer than the store's reader takes is refused, with a line in the log.
  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Keeps the value aside as "<key>.damaged-<n>", to be read by no one, and removes the record.
  static void SetAside(std::string_view key);

  // The spare's value under `key`, as the spare held it at launch; nothing when it has none or could
  // not be read then.
  static std::optional<std::string> GetSpareString(std::string_view key);
  // Whether both files could be read when the store opened. While one could not, nothing is known of
  // what it holds.
  static bool ReadBothFiles();
  // Names the rule by which a save may replace a file's value under `key`.
  static void Guard(std::string_view key, Rule rule);

  // Hands all changes to the store's thread and returns at once. Saves are written in order; one
  // that is still waiting when a newer one comes is dropped for it. One save is one transaction in
  // each file, so a run that is killed leaves the save before or the new one.
  static void Save();
  // Waits until the saves handed over are written. False when the store could not be written.
  static bool WaitForSaves();

 private:
  struct Writer;

  // Reads both files on first use.
  static KeyValueStore& Opened();
  void Open();
  void HandOver();
  void Change(std::string_view key);

  std::map<std::string, std::string, std::less<>> values_;
  std::optional<std::map<std::string, std::string, std::less<>>> spare_;
  std::map<std::string, Rule, std::less<>> guards_;
  // The keys that this run set or deleted: a save puts them on top of what the store holds.
  std::set<std::string, std::less<>> changed_;
  bool deletedAll_ = false;
  bool unsaved_ = false;
  bool readBoth_ = false;
  std::unique_ptr<Writer> writer_;
};

}  // namespace zarvo
