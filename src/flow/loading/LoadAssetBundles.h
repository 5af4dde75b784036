#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/runtime/Singleton.h"

namespace zarvo {

class AudioClip;
class Bundle;
class SceneLoad;

// Opens the bundles of a performance, and holds them until it is left.
class LoadAssetBundles final : public LazySingleton<LoadAssetBundles> {
 public:
  static constexpr std::string_view kObjectName = "LoadAssetBundles";

  // Fills the slots of `audioLst`, stem by stem, from the bundle `curSong`, and tells LoadingManager how
  // it goes. A stem that the bundle lacks keeps its slot empty.
  Routine LoadAudioAsync(std::vector<std::string> audiosOfSong, std::string curSong,
                         std::vector<Asset<AudioClip>>& audioLst);
  // Starts loading the venue's scene, with its activation held. Null when a bundle cannot be opened.
  std::shared_ptr<SceneLoad> LoadVenueBundle(std::string_view venueName);
  void UnloadAllBundle();

 private:
  std::shared_ptr<const Bundle> myLoadedMusicData, myLoadedStage, myLoadedCommonMaterials;
};

}  // namespace zarvo
