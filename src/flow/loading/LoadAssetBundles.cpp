/*
 * Reads a song's stems and opens a venue's scene for LoadingManager. The song is read on the
 * loading thread into a shared SongRead, which the routine looks at only after each wait; the
 * venue's scene is returned as a held load for the caller to activate. The bundles stay held in
 * the class until UnloadAllBundle.
 */
#include "flow/loading/LoadAssetBundles.h"

#include <filesystem>

#include "core/Define.h"
#include "flow/loading/LoadingManager.h"
#include "platform/assets/Bundle.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioClip.h"
#include "platform/base/Error.h"
#include "platform/engine/Log.h"
#include "platform/scene/Scenes.h"
#include "services/downloads/AssetBundleMgr.h"

namespace zarvo {
namespace {

// What the loading thread has read. It shares this with the routine, which may be stopped first.
struct SongRead {
  std::shared_ptr<const Bundle> bundle;
  std::vector<Asset<AudioClip>> clips;
  bool failed = false;
};

// A read on the loading thread, whose failure the routine finds in `song`.
Routine ReadInBackground(std::shared_ptr<SongRead> song, std::function<void(SongRead&)> read) {
  return InBackground([song, read] {
    try {
      read(*song);
    } catch (const std::exception& error) {
      Log::Error("{}", error.what());
      song->failed = true;
    }
  });
}

Routine Open(std::shared_ptr<SongRead> song, std::string name) {
  return ReadInBackground(std::move(song),
                          [name](SongRead& read) { read.bundle = AssetBundleMgr::OpenSong(name); });
}

Routine ReadStems(std::shared_ptr<SongRead> song, std::vector<std::string> stems) {
  return ReadInBackground(std::move(song), [stems](SongRead& read) {
    for (const std::string& stem : stems) {
      const std::string file = stem + std::string(AudioClip::kExtension);
      // A missing stem leaves a null in its place, so that clip and stem keep the same index.
      read.clips.push_back(read.bundle->Has(file) ? AudioClip::Load(read.bundle->Read(file)) : nullptr);
    }
    // One missing stem of four passes; four of four fail. An empty list fails too, as at(0) throws
    // and the caller catches it.
    if (std::ranges::count(read.clips, nullptr) == std::ssize(stems))
      throw ContentError(stems.at(0), "the song's bundle has no stems");
  });
}

}  // namespace

// The names are copied into the routine, but the list is a reference and has to outlive it.
Routine LoadAssetBundles::LoadAudioAsync(std::vector<std::string> audiosOfSong, std::string curSong,
                                         std::vector<Asset<AudioClip>>& audioLst) {
  LoadingManager& loader = LoadingManager::Instance();
  const auto song = std::make_shared<SongRead>();
  co_await Open(song, curSong);
  if (song->failed) co_return loader.FailLoading();
  loader.SetAudiosProgress(0.5f);

  co_await Seconds(Define::SECOND_PER_FRAME);
  myLoadedMusicData = song->bundle;
  co_await ReadStems(song, audiosOfSong);
  if (song->failed) {
    // Only a bundle that opened but could not be read is set aside; a failure to open it leaves
    // the download alone.
    AssetBundleMgr::SetAsideDownload(curSong);
    co_return loader.FailLoading();
  }
  // The list is replaced in one step and only on success. Until then it holds the nulls that
  // PreloadSong put there.
  audioLst = std::move(song->clips);
  loader.SetAudiosProgress(1);

  co_await Seconds(Define::WAIT_FOR_SECOND);
  loader.UpdateLoadingAudiosStatus(true);
}

std::shared_ptr<SceneLoad> LoadAssetBundles::LoadVenueBundle(std::string_view venueName) {
  try {
    myLoadedCommonMaterials = AssetBundleMgr::OpenBundle("common_texture");
    myLoadedStage = AssetBundleMgr::OpenVenue(venueName);
    Log::Info("LoadAudioAsync path = {}", myLoadedStage->Path());
    // Both bundles are mounted before the scene starts to load, so that it can find what it needs
    // in them.
    Resources::Mount(myLoadedCommonMaterials);
    Resources::Mount(myLoadedStage);
    for (const std::string& file : myLoadedStage->Names()) {
      if (!file.starts_with("Scenes/") || !file.ends_with(".json")) continue;
      // The first scene file wins: "Scenes/arena.json" would load "arena". The load is held so
      // that the caller can let it go together with the shared scene.
      return Scenes::LoadInBackground(std::filesystem::path(file).stem().string(), /*holdActivation=*/true);
    }
  } catch (const ContentError& error) {
    Log::Error("{}", error.what());
  }
  Log::Error("Failed to load AssetBundle scenes!");
  // The caller takes null as a failed loading. Bundles opened before the failure stay held until
  // UnloadAllBundle.
  return nullptr;
}

void LoadAssetBundles::UnloadAllBundle() {
  myLoadedMusicData = myLoadedStage = myLoadedCommonMaterials = nullptr;
}

}  // namespace zarvo
