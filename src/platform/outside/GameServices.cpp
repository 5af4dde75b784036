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
  const EngineOptions& options = Global<EngineOptions>();
  const std::string given = options.Setting("cloud_dir");
  const std::string name = fmt::format("{}.{}", GameServices::PlayerId(), savedGame);
  // A folder that the player gave may be a link of his own; the one inside the data folder is not.
  const KeptFile file =
      given.empty() ? KeptFile{options.dataFolder, fs::path("cloud") / name} : KeptFile{given, name};
  const bool connected = GameServices::IsSignedIn() && Device::IsOnline();

  const auto result = std::make_shared<Result>();
  const auto attempt = [=, mustExist = !given.empty(), durable = Global<EngineOptions>().WaitsForDisk()] {
    try {
      // A shared folder that is not mounted must not be taken for one without a saved game.
      if (mustExist && !fs::is_directory(file.folder))
        throw ContentError(file.folder.string(), "there is no such folder");
      if (connected) *result = work(file, durable);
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
  const auto read = [](const KeptFile& file, bool) {
    return std::optional<std::string>(ReadKept(file, kLargestSavedGame).value_or(""));
  };
  OnSavedGame(savedGame, read, std::move(answered));
}

void GameServices::Commit(std::string_view savedGame, std::string bytes, std::function<void(bool)> answered) {
  const auto write = [bytes = std::move(bytes)](const KeptFile& file, bool durable) {
    // What could not be read back is not written.
    if (bytes.size() > kLargestSavedGame) throw ContentError(file.Path(), "the saved game would be too long");
    WriteKept(file, bytes, durable);
    return true;
  };
  OnSavedGame(savedGame, write, std::move(answered));
}

void GameServices::Delete(std::string_view savedGame, std::function<void(bool)> answered) {
  OnSavedGame(
      savedGame, [](const KeptFile& file, bool) { return RemoveKept(file); }, std::move(answered));
}

}  // namespace zarvo
