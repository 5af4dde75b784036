/*
 * Keeps the shared RemoteGameConfig up to date from one JSON value of the services suite. Start
 * waits for the suite's ready event, offers the present config as the default and fetches; a
 * successful answer is activated and then parsed into Config().
 */
#include "services/remote/RemoteConfigLoader.h"

#include "core/runtime/RecordJson.h"
#include "platform/engine/Log.h"
#include "services/remote/ServicesInit.h"

namespace zarvo {
namespace {

constexpr const char* kKey = "GameConfig";

}  // namespace

void RemoteConfigLoader::FetchDataAsync() {
  RemoteValues::OfServicesSuite().Fetch(*this,
                                        [this](RemoteValues::Answer answer) { FetchComplete(answer); });
}

void RemoteConfigLoader::UpdateConfig() {
  try {
    // A FormatError leaves Parse before the assignment, so the old config stays whole.
    Config() = RecordJson::Parse<RemoteGameConfig>(RemoteValues::OfServicesSuite().GetString(kKey));
  } catch (const FormatError& error) {
    Log::Warning("{}: {}", kKey, error.what());
  }
  Log::Info("{} {}", Config().Stage.VariableA, Config().General.VariableB);
}

void RemoteConfigLoader::Start() {
  ServicesInit::OnServicesInitCompleted().Add(*this, [this] {
    RemoteValues::OfServicesSuite().SetDefaults({{kKey, RecordJson::Write(Config())}});
    FetchDataAsync();
  });
}

void RemoteConfigLoader::FetchComplete(RemoteValues::Answer answer) const {
  Log::Info("The fetch of {} {}", kKey, answer.succeeded ? "succeeded" : "failed");
  if (answer.succeeded) {
    // Must come before UpdateConfig, which reads the value back from the suite.
    RemoteValues::OfServicesSuite().Activate();
    UpdateConfig();
  }
  if (onCompleted) onCompleted(true);
}

}  // namespace zarvo
