#pragma once

#include <string_view>

// Short cuts for tests and benchmarks. They go through the real boot and loader, in long frames, and
// throw DriveError when the game does not arrive.
namespace zarvo {

class Driver;

// Unless the data folder has a profile, puts one there that has seen all of the tutorial and is otherwise
// new. Call it before the boot reads the profile, such as at the age gate.
void StoreProfilePastTutorial();
// From the launch, passing the age gate as an adult with that profile, or from a performance.
void ReachMainMenu(Driver& driver);
// Sets that difficulty of the catalogue on Game, with its song and venue.
void ChooseSong(std::string_view difficultyID);
// Starts that difficulty of the catalogue, locked or not, and returns in its intro.
void StartSong(Driver& driver, std::string_view difficultyID);

}  // namespace zarvo
