#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace zarvo {

// Puts the player straight into that difficulty of the catalogue, out of whatever he was playing.
// Throws ContentError.
void StartPerformance(std::string_view difficultyID);

// Opens the game with its first song, or with the difficulty that the setting `difficulty` names.
class DirectStart final : public Component {
 public:
  void Start() override { StartRoutine(StartOnceAllHaveStarted()); }

 private:
  static Routine StartOnceAllHaveStarted();
};

}  // namespace zarvo
