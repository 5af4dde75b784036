/*
 * Fetches, keeps and opens asset bundles. FetchList compares the server's list with the kept one
 * and fills needDownloadList; DownloadAll then takes those bundles one by one, each into a draft
 * that is committed once size and checksum match, and enters it in the kept list. Opening prefers
 * the download and falls back on the packaged bundle, while OpenVenue and OpenSong take the
 * tutorial's straight from the package. A fault travels in failure_ from Download to DownloadAll,
 * which ends the run and reports it.
 */
#include "services/downloads/AssetBundleMgr.h"

#include <filesystem>
#include <numeric>
#include <span>

#include "core/define/Tours.h"
#include "flow/state/Game.h"
#include "platform/assets/Bundle.h"
#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/device/Device.h"
#include "platform/engine/EngineOptions.h"
#include "platform/engine/Global.h"
#include "platform/engine/Jobs.h"
#include "platform/engine/Log.h"
#include "platform/outside/DataFolder.h"
#include "platform/outside/HttpRequest.h"
#include "platform/scene/Scenes.h"

namespace zarvo {
namespace {

namespace fs = std::filesystem;
using Failed = Define::DLC_ERROR_TYPE;
using Result = HttpRequest::Result;

std::string ContentServer() { return Global<EngineOptions>().Setting("content_url"); }

std::string LinkTo(std::string_view file) {
  std::string server = ContentServer();
  // A setting with or without a slash at its end gives the same link.
  if (server.ends_with('/')) server.pop_back();
  return fmt::format("{}/2093/sites/zarvo_local/dlc/{}", server, file);
}

std::string PackagedPath(std::string_view name) {
  const std::string path = fmt::format("StreamingAssets/AssetBundles/Android/{}", name);
  const std::string found = Resources::Locate(path);
  // The result is not empty even when nothing was found: it is then the path that was looked for.
  return found.empty() ? path : found;
}

// A bundle that became a link, or anything but a regular file, is not on the device.
bool IsOnDevice(const AssetBundleInfo* bundle) {
  // A null entry counts as not on the device, so the result of Find can be passed in unchecked.
  return bundle && bundle->isDownloaded && SizeOfKept(DataFolder::Kept(bundle->name)) == bundle->fileSize;
}

// Only the constant is put in lower case, so the name must come in lower case to match.
bool IsTutorialVenue(std::string_view venueName) { return venueName == ToLower(Define::VENUE_SCENE[0]); }

bool IsTutorialSong(std::string_view songName) { return songName == "vane" || songName == "rust"; }

// Moves a download that cannot be opened or read out of the way, to a name of its own beside it, and marks
// it not downloaded. The list is changed on the main thread, whichever thread found the fault.
void SetAside(AssetBundleInfo bundle) {
  // A move that fails is logged and no more; the entry is still marked below, so the file is not
  // opened again.
  try {
    MoveKept(DataFolder::Kept(bundle.name), bundle.name + ".damaged");
  } catch (const ContentError& error) {
    Log::Warning("{}", error.what());
  }
  Jobs::Post([bundle = std::move(bundle)]() mutable {
    // Read anew when the job runs, so that entries written in the meantime are not lost.
    AssetBundleData kept = AssetBundleMgr::LoadABJsonLocal();
    bundle.isDownloaded = false;
    kept.Put(std::move(bundle));
    DataFolder::Write(AssetBundleData::kFileName, kept.ToJson());
  });
}

float Megabytes(std::uint64_t bytes) { return static_cast<float>(bytes) / 1024 / 1024; }

std::uint64_t BytesOf(std::span<const AssetBundleInfo> bundles) {
  // The sum has the type of the start value, and a plain 0 would add up in an int.
  return std::accumulate(
      bundles.begin(), bundles.end(), std::uint64_t{0},
      [](std::uint64_t sum, const AssetBundleInfo& bundle) { return sum + bundle.fileSize; });
}

// What a run leaves free on the disk besides its bundles: the store, the cloud copy and the journals
// are written after it, and a save on a full disk fails, which can cost the player his progress.
constexpr std::uint64_t kRoomForSaves = std::uint64_t{32} << 20;

// Whether the disk of the data folder takes `bytes` more and the saves. When the disk cannot tell, the
// run goes on, and a write that fails on a full disk still says so.
bool HasRoomFor(std::uint64_t bytes) {
  const std::optional<std::uint64_t> free = Device::FreeBytes();
  // A run of 10 MB needs 42 MB free, and exactly 42 is enough.
  if (!free || *free >= bytes + kRoomForSaves) return true;
  Log::Warning("{:.2f} MB are free, too few for the {:.2f} MB to download and the saves", Megabytes(*free),
               Megabytes(bytes));
  return false;
}

// Nothing when the request brought exactly that bundle.
std::optional<Failed> FaultOf(const HttpRequest& request, const AssetBundleInfo& bundle) {
  const Result result = request.Poll();
  if (result == Result::Success && request.BytesReceived() == bundle.fileSize &&
      request.Crc32() == bundle.crc32)
    return {};
  if (result == Result::DiskFull) return Failed::NOT_ENOUGH_SPACE;
  // A finished transfer with the wrong size or checksum ends here as a network error, and so does
  // one still pending when the device went offline.
  return result == Result::CannotWrite ? Failed::OTHER : Failed::NETWORK_ERROR;
}

}  // namespace

bool AssetBundleMgr::HasContentServer() { return !ContentServer().empty(); }

std::string AssetBundleMgr::GetVenuePath(std::string_view venueName) {
  return IsTutorialVenue(venueName) ? PackagedPath(venueName) : GetBundlePath(venueName);
}

std::string AssetBundleMgr::GetSongPath(std::string_view songName) {
  return IsTutorialSong(songName) ? PackagedPath(songName) : GetBundlePath(songName);
}

std::string AssetBundleMgr::GetBundlePath(std::string_view name) {
  return IsOnDevice(LoadABJsonLocal().Find(name)) ? DataFolder::PathOf(name) : PackagedPath(name);
}

std::shared_ptr<const Bundle> AssetBundleMgr::OpenVenue(std::string_view venueName) {
  return IsTutorialVenue(venueName) ? std::make_shared<const Bundle>(PackagedPath(venueName))
                                    : OpenBundle(venueName);
}

std::shared_ptr<const Bundle> AssetBundleMgr::OpenSong(std::string_view songName) {
  return IsTutorialSong(songName) ? std::make_shared<const Bundle>(PackagedPath(songName))
                                  : OpenBundle(songName);
}

std::shared_ptr<const Bundle> AssetBundleMgr::OpenBundle(std::string_view name) {
  const AssetBundleData kept = LoadABJsonLocal();
  if (const AssetBundleInfo* listed = kept.Find(name); listed && listed->isDownloaded) {
    try {
      auto bundle = std::make_shared<const Bundle>(DataFolder::Kept(name));
      // Inside the try, so that a ContentError from this check sets the download aside just as a
      // failed open does.
      bundle->CheckEntrySizes();
      // A file of another size than the listed one is passed over but stays where it is; the next
      // comparison with the server's list asks for it again.
      if (bundle->FileSize() == listed->fileSize) return bundle;
    } catch (const ContentError& error) {
      Log::Warning("{}; the packaged bundle serves in its place", error.what());
      SetAside(*listed);
    }
  }
  // Outside the try: an error from the packaged bundle goes to the caller, as nothing is left to
  // fall back on.
  return std::make_shared<const Bundle>(PackagedPath(name));
}

void AssetBundleMgr::SetAsideDownload(std::string_view name) {
  const AssetBundleData kept = LoadABJsonLocal();
  const AssetBundleInfo* listed = kept.Find(name);
  if (!listed || !listed->isDownloaded || IsTutorialSong(name) || IsTutorialVenue(name)) return;
  Log::Warning("{} is set aside, and the packaged bundle serves in its place", name);
  SetAside(*listed);
}

AssetBundleData AssetBundleMgr::LoadABJsonLocal() {
  const std::optional<std::string> json =
      DataFolder::Read(AssetBundleData::kFileName, AssetBundleData::kLongestList);
  // A missing or damaged list counts as an empty one, and bundles then resolve to the package.
  return json ? AssetBundleData::Parse(*json).value_or(AssetBundleData()) : AssetBundleData();
}

void AssetBundleMgr::LoadABJson(std::function<void(float)> callback) {
  StartRoutine(FetchList(std::move(callback)));
}

// Needs the kept list in bundleData, which FetchList loads just before. The server's entry is the
// one queued, so a download is measured against the server's size and checksum.
void AssetBundleMgr::CreateDownloadList(const AssetBundleData& serverBundleData) {
  needDownloadList.clear();
  for (const AssetBundleInfo& offered : serverBundleData.list) {
    const AssetBundleInfo* own = bundleData.Find(offered.name);
    // A bundle of the same name whose checksum has changed on the server is fetched again.
    if (!IsOnDevice(own) || own->crc32 != offered.crc32) needDownloadList.push_back(offered);
  }
}

float AssetBundleMgr::CalculateDownloadSize() const { return Megabytes(BytesOf(needDownloadList)); }

void AssetBundleMgr::DownloadBundle() {
  if (!needDownloadList.empty() && !isDownloading) StartRoutine(DownloadAll());
}

float AssetBundleMgr::GetProgressInMB() const {
  // Download sets the running count to 0 before it adds a bundle to the finished ones, so no byte
  // counts twice.
  return Megabytes(fileSizeDownloading + fileSizeDownloadSucess);
}

float AssetBundleMgr::GetAssetBundleProgress() const {
  // The total is 0 until a list has been compared, and also when nothing is needed. With 5 of 20
  // MB done this gives 0.25.
  return totalSizeDownload > 0 ? GetProgressInMB() / totalSizeDownload : 0;
}

std::shared_ptr<SceneLoad> AssetBundleMgr::LoadVenueBundle(std::string_view venueName) {
  try {
    myLoadedCommonMaterials = OpenBundle("common_texture");
    myLoadedStage = OpenVenue(venueName);
    // Both bundles are open before either is mounted, so an open that throws mounts neither.
    Resources::Mount(myLoadedCommonMaterials);
    Resources::Mount(myLoadedStage);
    for (const std::string& name : myLoadedStage->Names()) {
      // The first name under Scenes/ decides: "Scenes/hall.bin" would load the scene "hall".
      if (name.starts_with("Scenes/")) return Scenes::LoadInBackground(fs::path(name).stem().string());
    }
  } catch (const ContentError& error) {
    Log::Error("{}", error.what());
  }
  Log::Error("Failed to load AssetBundle scenes!");
  // Null tells the caller that no load began, whether a bundle failed to open or held no scene.
  return nullptr;
}

void AssetBundleMgr::UnloadAllBundle() { myLoadedCommonMaterials = myLoadedStage = nullptr; }

Routine AssetBundleMgr::FetchList(std::function<void(float)> callback) {
  const HttpRequest request(LinkTo(AssetBundleData::kFileName), AssetBundleData::kLongestList);
  do {
    co_await NextFrame();
  } while (request.Poll() == Result::Pending);

  const auto offered =
      request.Poll() == Result::Success ? AssetBundleData::Parse(request.Body()) : std::nullopt;
  if (!offered) {
    Log::Warning("The bundle list cannot be fetched or read. {}", request.Error());
    // A real size is 0 or more, so -1 can stand for a list that did not arrive.
    callback(-1);
    co_return;
  }
  bundleData = LoadABJsonLocal();
  CreateDownloadList(*offered);
  totalSizeDownload = CalculateDownloadSize();
  callback(totalSizeDownload);
}

Routine AssetBundleMgr::DownloadAll() {
  isDownloading = true;
  failure_.reset();
  fileSizeDownloadSucess = 0;
  // A copy, because a list fetched during the run clears and refills needDownloadList.
  const std::vector<AssetBundleInfo> bundles = needDownloadList;
  for (std::size_t i = 0; i < bundles.size() && !failure_; ++i) {
    // Asked again before each bundle, for what is still to come: before the second of three, the
    // last two.
    if (!HasRoomFor(BytesOf(std::span(bundles).subspan(i)))) {
      failure_ = Failed::NOT_ENOUGH_SPACE;
    } else {
      co_await Download(bundles[i]);
    }
  }
  // Cleared before the report, so that the error's handler can start a new run.
  isDownloading = false;
  if (failure_) Game::Instance().OnDLCError(*failure_);
}

Routine AssetBundleMgr::Download(AssetBundleInfo bundle) {
  std::shared_ptr<Draft> draft;
  try {
    draft = std::make_shared<Draft>(DataFolder::Kept(bundle.name));
  } catch (const ContentError& error) {
    Log::Warning("{}", error.what());
    failure_ = Failed::OTHER;
    co_return;
  }
  {
    // The request writes through a bare pointer to the draft, so it has to end with this block,
    // before the draft moves into the commit.
    const HttpRequest request(LinkTo(bundle.name), bundle.fileSize, draft.get(), bundle.fileSize);
    do {
      fileSizeDownloading = request.BytesReceived();
      co_await NextFrame();
    } while (request.Poll() == Result::Pending && Device::IsOnline());
    failure_ = FaultOf(request, bundle);
  }
  fileSizeDownloading = 0;
  if (!failure_) {
    // The bundle's bytes reach the disk on another thread, and the run goes on once they have.
    const auto committed = std::make_shared<bool>(false);
    // Named before the wait: a temporary in the awaited call does not outlive it as it must.
    std::function<void()> commit = [draft = std::move(draft), committed,
                                    durable = Global<EngineOptions>().WaitsForDisk()] {
      // An error stays in this function; the waiting routine learns of it from the flag, which is
      // then still false.
      try {
        draft->Commit(durable);
        *committed = true;
      } catch (const ContentError& error) {
        Log::Warning("{}", error.what());
      }
    };
    co_await InBackground(std::move(commit));
    if (!*committed) failure_ = Failed::OTHER;
  }
  if (!failure_) {
    bundle.isDownloaded = true;
    bundleData.Put(bundle);
    fileSizeDownloadSucess += bundle.fileSize;
    // Written after each commit, so a run that breaks off later keeps the bundles it has finished.
    DataFolder::Write(AssetBundleData::kFileName, bundleData.ToJson());
    co_return;
  }
  failure_ = failure_.value_or(Failed::OTHER);
  Log::Warning("The download of {} failed: {}", bundle.name, EnumName(*failure_));
}

}  // namespace zarvo
