#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/runtime/Singleton.h"

namespace zarvo {

// Signs the player in and keeps a copy of the profile's envelope in a cloud saved game. Reads and
// writes run one after another, and only a read that succeeded is passed on to the profile.
class CloudSaveLoadSystem final : public SceneSingleton<CloudSaveLoadSystem> {
 public:
  using Loaded = std::function<void(const std::string&)>;

  // The text last read or written.
  std::string loadedData;
  std::string signedUserID;

  // The boot's sign-in, which reads the saved game when it succeeds. A child is not signed in.
  void Load();
  void Login();
  // The settings' sign-in, which fails without a word.
  void LoginAlwaysDisplay();
  static void SignOut();
  static bool isAuthenticated();
  // From Load until its sign-in has failed or the first read has ended.
  bool isLoginProcessing() const { return isLoginProcessing_; }
  bool isProcessing() const { return !operations_.empty(); }

  // These do nothing while no one is signed in.
  void LoadFromCloud(Loaded callback = nullptr);
  void SaveToCloud(std::string_view text);
  void DeleteFromCloud();

  bool IsReceivedDataFromCloud() const { return isReceivedDataFromCloud; }
  void ResetIsReceivedDataFromCloud() { isReceivedDataFromCloud = false; }
  const std::string& GetSignedUserID() const { return signedUserID; }

  void Awake() override;

 private:
  void OnSignedIn();
  void OnRead(std::optional<std::string> bytes);
  // `start` must lead to one call of EndOperation.
  void Queue(std::function<void()> start);
  void EndOperation();

  std::deque<std::function<void()>> operations_;  // the first is running
  bool isReceivedDataFromCloud = false;
  bool isLoginProcessing_ = false;
};

}  // namespace zarvo
