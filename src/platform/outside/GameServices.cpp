#include "platform/outside/GameServices.h"

#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/device/Device.h"
#include "platform/engine/EngineOptions.h"
#include "platform/engine/Global.h"
#include "platform/engine/Jobs.h"
#include "platform/engine/Log.h"
#include "platform/outside/DataFolder.h"

namespace zarvo {
namespace {

namespace fs = std::filesystem;

// Does `work` on the saved game's file off the main thread, since the folder may be far away. The
// answer is the default Result when the service is out of reach or the work throws.
template <class Result, class Work>
void OnSavedGame(std::string_view savedGame, Work work, std::function<void(Result)> answered) {
  const std::string given = Global<EngineOptions>().Setting("cloud_dir");
  const fs::path folder = given.empty() ? DataFolder::PathOf("cloud") : given;
  const fs::path file = folder / fmt::format("{}.{}", GameServices::PlayerId(), savedGame);
  const bool connected = GameServices::IsSignedIn() && Device::IsOnline();

  const auto result = std::make_shared<Result>();
  const auto attempt = [=, mustExist = !given.empty()] {
    try {
      // A shared folder that is not mounted must not be taken for one without a saved game.
      if (mustExist && !fs::is_directory(folder))
        throw ContentError(folder.string(), "there is no such folder");
      if (connected) *result = work(file);
    } catch (const std::exception& error) {
      Log::Warning("{}", error.what());
    }
  };
  Jobs::Run(attempt, [result, answered = std::move(answered)] { answered(std::move(*result)); });
}

}  // namespace

void GameServices::SignIn(Prompt, std::function<void(bool)> answered) {
  Jobs::Post([answered = std::move(answered)] {
    const std::string account = Global<EngineOptions>().Setting("account", "player");
    const bool succeeded = Device::IsOnline() && IsPlainFileName(account);
    if (succeeded) Global<GameServices>().playerId_ = account;
    answered(succeeded);
  });
}

void GameServices::SignOut() { Global<GameServices>().playerId_.clear(); }

const std::string& GameServices::PlayerId() { return Global<GameServices>().playerId_; }

void GameServices::Read(std::string_view savedGame,
                        std::function<void(std::optional<std::string>)> answered) {
  OnSavedGame(
      savedGame, [](const fs::path& file) { return fs::exists(file) ? ReadFile(file) : ""; },
      std::move(answered));
}

void GameServices::Commit(std::string_view savedGame, std::string bytes, std::function<void(bool)> answered) {
  const auto write = [bytes = std::move(bytes)](const fs::path& file) {
    WriteFile(file, bytes);
    return true;
  };
  OnSavedGame(savedGame, write, std::move(answered));
}

void GameServices::Delete(std::string_view savedGame, std::function<void(bool)> answered) {
  OnSavedGame(
      savedGame, [](const fs::path& file) { return fs::remove(file); }, std::move(answered));
}

}  // namespace zarvo
