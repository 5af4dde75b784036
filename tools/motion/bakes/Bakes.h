#pragma once

#include <filesystem>
#include <string>

// Each reads the content folder and writes below the folder of baked resources. They throw ContentError.
namespace zarvo::motion {

struct Folders {
  std::filesystem::path content, resources;

  std::filesystem::path Score(std::string_view code) const {
    return content / "music" / (std::string(code) + ".score");
  }
};

// Band/Motions/<code>.glb and the template SongTimelinePrefabs/<code>.
void BakeSong(const Folders& folders, std::string_view code);

// Each member's own clips in Band/Motions/<Member>.glb, the template HAND_IDLE, and the special moves.
void BakeRepertoires(const Folders& folders);

// Band/Studio/<Member>: the figures with an animator that plays their turns.
void BakeStudio(const Folders& folders);

// Stage/Cameras/Scripted: when each song calls for which shot.
void BakeScriptedShots(const Folders& folders);

}  // namespace zarvo::motion
