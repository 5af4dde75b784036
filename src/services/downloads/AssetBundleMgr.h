#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/define/Flow.h"
#include "core/runtime/Singleton.h"
#include "services/downloads/AssetBundleData.h"

namespace zarvo {

class Bundle;
class SceneLoad;

// Keeps the bundles in the data folder up to date with the content server of the setting `content_url`.
// A file takes the place of another only once its size and checksum are right.
class AssetBundleMgr final : public LazySingleton<AssetBundleMgr> {
 public:
  static constexpr std::string_view kObjectName = "AssetBundleMgr";

  static bool HasContentServer();
  // Where a bundle is: the verified download when there is one, and else the packaged file. The
  // bundles that the tutorial needs always come from the package.
  static std::string GetVenuePath(std::string_view venueName);
  static std::string GetSongPath(std::string_view songName);
  static std::string GetBundlePath(std::string_view name);
  // Open the bundle that the one above names, from the very file whose size was checked. A download
  // that cannot be opened, or that has an entry larger than its kind may be, is set aside and marked
  // not downloaded, so that the next download run fetches it again, and the packaged bundle is opened in
  // its place. Throw ContentError when that one cannot be opened either. Any thread may call these.
  static std::shared_ptr<const Bundle> OpenVenue(std::string_view venueName);
  static std::shared_ptr<const Bundle> OpenSong(std::string_view songName);
  static std::shared_ptr<const Bundle> OpenBundle(std::string_view name);
  // A downloaded bundle whose entries cannot be read is set aside and marked not downloaded, so that the
  // packaged one serves from the next play and the next download run fetches it again.
  static void SetAsideDownload(std::string_view name);
  static AssetBundleData LoadABJsonLocal();

  // Fetches the server's list, and calls back with the megabytes to download, or -1 on failure.
  void LoadABJson(std::function<void(float)> callback);
  void CreateDownloadList(const AssetBundleData& serverBundleData);
  float CalculateDownloadSize() const;

  void DownloadBundle();
  bool IsDownloading() const { return isDownloading; }
  // Why the last run stopped short; nothing when it did not.
  std::optional<Define::DLC_ERROR_TYPE> Failure() const { return failure_; }
  float GetProgressInMB() const;
  float GetAssetBundleProgress() const;

  // Starts loading the venue's scene; null when its bundle cannot be opened.
  std::shared_ptr<SceneLoad> LoadVenueBundle(std::string_view venueName);
  void UnloadAllBundle();

 private:
  Routine FetchList(std::function<void(float)> callback);
  Routine DownloadAll();
  Routine Download(AssetBundleInfo bundle);

  AssetBundleData bundleData;  // what the device has
  std::vector<AssetBundleInfo> needDownloadList;
  std::shared_ptr<const Bundle> myLoadedCommonMaterials, myLoadedStage;
  std::uint64_t fileSizeDownloading = 0;
  std::uint64_t fileSizeDownloadSucess = 0;
  float totalSizeDownload = 0;
  std::optional<Define::DLC_ERROR_TYPE> failure_;
  bool isDownloading = false;
};

}  // namespace zarvo
