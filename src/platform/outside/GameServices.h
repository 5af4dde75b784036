#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zarvo {

// Sign-in and cloud saved games. Answers come on the main thread, on a later frame.
//
// The stand-in is the folder of the setting `cloud_dir`, by default in the data folder, with one file
// for each `account`. It signs in without a prompt, and fails offline or with an empty account.
class GameServices {
 public:
  enum class Prompt { AtMostOnce, Always };

  // A saved game longer than this is refused, as read or as written, before any of it is held in
  // memory. A whole career in its envelope is 27 KB.
  static constexpr std::uint64_t kLargestSavedGame = 256 << 10;

  static void SignIn(Prompt prompt, std::function<void(bool succeeded)> answered);
  static void SignOut();
  static bool IsSignedIn() { return !PlayerId().empty(); }
  static const std::string& PlayerId();

  // Gives nothing on failure, and empty bytes for a saved game that is new. A saved game that is a
  // link or no regular file, or is longer than kLargestSavedGame, is a failure.
  static void Read(std::string_view savedGame, std::function<void(std::optional<std::string>)> answered);
  // Replaces the saved game as a whole, or leaves it as it was.
  static void Commit(std::string_view savedGame, std::string bytes,
                     std::function<void(bool succeeded)> answered);
  static void Delete(std::string_view savedGame, std::function<void(bool succeeded)> answered);

 private:
  std::string playerId_;
};

}  // namespace zarvo
