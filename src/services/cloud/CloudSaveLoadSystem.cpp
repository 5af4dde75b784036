/*
 * Signs the player in and moves one saved game to and from the cloud. A sign-in that succeeds
 * leads to a read, and a read that succeeds fills loadedData and has the profile check for a
 * conflict. Reads, commits and deletes share one queue whose front is the running operation; its
 * completion calls EndOperation, which starts the next.
 */
#include "services/cloud/CloudSaveLoadSystem.h"

#include "core/profile/ProfileMgr.h"
#include "flow/state/Game.h"
#include "performance/sound/SFXManager.h"
#include "platform/engine/Log.h"
#include "platform/outside/GameServices.h"
#include "platform/ui/screens/Popups.h"

namespace zarvo {
namespace {

constexpr std::string_view kSavedGame = "game_save_data";

// One rule that applies to the player's age is enough to keep the sign-in from starting.
bool MaySignIn() {
  const int age = ProfileMgr::Instance().Age();
  return !Game::IsApplyKidRuleCOPPA_CCPA(age) && !Game::IsApplyKidRuleOFT(age) &&
         !Game::IsApplyKidRuleGDPR(age);
}

}  // namespace

void CloudSaveLoadSystem::Load() {
  isLoginProcessing_ = true;
  signedUserID.clear();
  Login();
}

void CloudSaveLoadSystem::Login() {
  if (!MaySignIn()) {
    isLoginProcessing_ = false;
    return;
  }
  GameServices::SignIn(GameServices::Prompt::AtMostOnce, [this](bool succeeded) {
    if (succeeded) return OnSignedIn();
    // A failed attempt brings up the popup only if no one is signed in by now.
    if (!isAuthenticated()) {
      Popups::Show(Define::POPUP_LOGIN);
      SFXManager::Instance()->Play(Define::SFX::UI_MESSAGE_POP_UP);
    }
    isLoginProcessing_ = false;
  });
}

void CloudSaveLoadSystem::LoginAlwaysDisplay() {
  if (!MaySignIn()) return;
  GameServices::SignIn(GameServices::Prompt::Always, [this](bool succeeded) {
    if (succeeded) return OnSignedIn();
    Log::Warning("The sign-in failed");
  });
}

void CloudSaveLoadSystem::SignOut() { GameServices::SignOut(); }

bool CloudSaveLoadSystem::isAuthenticated() { return GameServices::IsSignedIn(); }

void CloudSaveLoadSystem::LoadFromCloud(Loaded callback) {
  if (!isAuthenticated()) return;
  Queue([this, callback = std::move(callback)] {
    isReceivedDataFromCloud = false;
    Log::Info("Loading game progress from the cloud.");
    GameServices::Read(kSavedGame, [this, callback](std::optional<std::string> bytes) {
      // After a failed read loadedData still holds the earlier text, and the callback gets that;
      // IsReceivedDataFromCloud tells the two cases apart.
      OnRead(std::move(bytes));
      if (callback) callback(loadedData);
      // Comes after the callback, so that a save queued in there waits behind this read and starts
      // here.
      EndOperation();
    });
  });
}

void CloudSaveLoadSystem::SaveToCloud(std::string_view text) {
  isReceivedDataFromCloud = false;
  if (!isAuthenticated()) return;
  // The text is copied, because the caller's view may be gone when the turn comes.
  Queue([this, text = std::string(text)] {
    loadedData = text;
    GameServices::Commit(kSavedGame, text, [this](bool succeeded) {
      if (!succeeded) Log::Warning("Error Saving");
      isReceivedDataFromCloud = false;
      EndOperation();
    });
  });
}

void CloudSaveLoadSystem::DeleteFromCloud() {
  if (!isAuthenticated()) return Log::Info("Account still not authenticated!!!");
  Queue([this] {
    GameServices::Delete(kSavedGame, [this](bool succeeded) {
      if (!succeeded) Log::Warning("The saved game cannot be deleted");
      EndOperation();
    });
  });
}

void CloudSaveLoadSystem::Awake() {
  if (!Instance()) KeepFirstInstance(*this);
}

void CloudSaveLoadSystem::OnSignedIn() {
  signedUserID = GameServices::PlayerId();
  LoadFromCloud();
}

void CloudSaveLoadSystem::OnRead(std::optional<std::string> bytes) {
  isLoginProcessing_ = false;
  // What cannot be read may be a newer career, so it must not look like no copy at all.
  if (!bytes) return Log::Warning("Error opening Saved Game");
  // An empty text is still a read that succeeded, so it goes on to the profile like any other.
  if (bytes->empty()) Log::Info("No Data saved to the cloud");
  loadedData = std::move(*bytes);
  isReceivedDataFromCloud = true;
  ProfileMgr::Instance().CheckConflict(/*isFromInit=*/false);
}

void CloudSaveLoadSystem::Queue(std::function<void()> start) {
  operations_.push_back(std::move(start));
  // A size of 1 means that nothing was running. With 2 or more the new operation waits for
  // EndOperation.
  if (operations_.size() == 1) operations_.front()();
}

void CloudSaveLoadSystem::EndOperation() {
  operations_.pop_front();
  if (!operations_.empty()) operations_.front()();
}

}  // namespace zarvo
