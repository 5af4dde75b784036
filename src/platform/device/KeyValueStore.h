#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zarvo {

// The device's small store of texts by key: `store.db` in the data folder. Changes are seen at once,
// and reach the disk with Save, on going to the background and at the end of the run.
//
// Every save is followed by a spare copy. A damaged store is set aside and the spare takes its
// place; one that can be neither read nor set aside is never written to.
class KeyValueStore {
 public:
  ~KeyValueStore();

  static bool HasKey(std::string_view key);
  static std::string GetString(std::string_view key, std::string_view otherwise = "");
  static int GetInt(std::string_view key, int otherwise = 0);

  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Writes all changes in one transaction. When that fails it logs why and returns false; the old
  // save stays, and the next call tries again.
  static bool Save();

 private:
  // Reads the store on first use.
  static KeyValueStore& Opened();
  void Load();
  bool Flush();

  std::string folder_;
  std::map<std::string, std::string, std::less<>> values_;
  bool loaded_ = false;
  bool changed_ = false;
  bool writable_ = true;
};

}  // namespace zarvo
