#pragma once

#include <functional>

#include "platform/outside/RemoteValues.h"

namespace zarvo {

struct ConfigStage {
  int VariableA = 0;

  void VisitMembers(auto&& visit) { visit("VariableA", VariableA); }
};

struct ConfigGeneral {
  int VariableB = 0;

  void VisitMembers(auto&& visit) { visit("VariableB", VariableB); }
};

struct RemoteGameConfig {
  ConfigStage Stage;
  ConfigGeneral General;

  void VisitMembers(auto&& visit) {
    visit("Stage", Stage);
    visit("General", General);
  }
};

// Fetches the value "GameConfig" from the services suite, once that is ready.
class RemoteConfigLoader final : public Component {
 public:
  static RemoteGameConfig& Config() { return Global<RemoteGameConfig>(); }

  // Told when a fetch has come to an end, with new values or not.
  std::function<void(bool)> onCompleted;

  void FetchDataAsync();
  // A value that cannot be read changes nothing.
  static void UpdateConfig();

  void Start() override;

 private:
  void FetchComplete(RemoteValues::Answer answer) const;
};

}  // namespace zarvo
