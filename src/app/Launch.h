#pragma once

namespace zarvo {

// Starts the game in the running engine. Throws ContentError when the base scene cannot be loaded.
void LaunchGame();

}  // namespace zarvo
