/*
 * Runs the game against a real HTTP server on this machine and checks what it downloads, refuses,
 * keeps on disk and plays afterwards. A test puts files and faults on the server with Offer or
 * Serve, launches, fetches, and waits through driver until the answer is in. The bundle list
 * states each file's size and checksum, which is how a bad body is told from a good one. The data
 * folder outlasts a second Launch(), so later steps of a test build on what earlier ones saved.
 */
#include <csignal>

#include <sys/resource.h>
#include <zip.h>
#include <zlib.h>

#include "core/define/Storage.h"
#include "flow/loading/LoadingManager.h"
#include "platform/assets/Bundle.h"
#include "platform/base/Files.h"
#include "platform/engine/EngineOptions.h"
#include "platform/outside/DataFolder.h"
#include "platform/outside/HttpRequest.h"
#include "platform/outside/RemoteValues.h"
#include "services/LoopbackServer.h"
#include "services/downloads/AssetBundleMgr.h"
#include "services/downloads/ViewDownloadDLC.h"
#include "services/remote/RemoteConfigLoader.h"
#include "support/MenuScreenTest.h"

namespace zarvo {
namespace {

using Fault = LoopbackServer::Fault;
using testing::ElementsAre;

const std::string kDlc = "/2093/sites/zarvo_local/dlc/";
const std::string kList = kDlc + "assetbundleinfo.json";
// What a run leaves free on the disk for the saves.
constexpr std::uint64_t kSaveMargin = 32 << 20;

class ServerTest : public MenuScreenTest {
 protected:
  // The base's options exist already and server is a constructed member, so its port is known
  // here. The timeout of 1 second keeps the faults that fall silent from holding a test up.
  ServerTest() { options.engine.settings = {{"content_url", server.Url()}, {"http_timeout", "1"}}; }
  // Members go before the base class does, so without this the game would outlive the server it is
  // talking to.
  ~ServerTest() override { driver.reset(); }

  // Serves the bundles and a list whose sizes and checksums match these very bytes, so a test
  // makes a mismatch by calling Serve again afterwards. Serve also clears a fault set earlier on
  // the same path.
  void Offer(const std::vector<std::pair<std::string, std::string>>& bundles) {
    AssetBundleData data;
    for (const auto& [name, bytes] : bundles) {
      const auto crc = crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
      // The server's word that a bundle is downloaded counts for nothing.
      data.list.push_back({name, bytes.size(), static_cast<std::uint32_t>(crc), /*isDownloaded=*/true});
      server.Serve(kDlc + name, bytes);
    }
    server.Serve(kList, data.ToJson());
  }

  // Gives the megabytes still to be downloaded: 0 when nothing is missing and -1 when the list is
  // refused. The optional tells an answer of 0 from no answer yet.
  float FetchList() {
    std::optional<float> size;
    AssetBundleMgr::Instance().LoadABJson([&size](float megabytes) { size = megabytes; });
    EXPECT_TRUE(driver->WaitUntil([&size] { return size.has_value(); }, 60));
    return size.value_or(0);
  }

  // Gives why it failed, if it did.
  std::optional<Define::DLC_ERROR_TYPE> Download() {
    // Requests of earlier steps are dropped, so TakeRequests() after a run gives that run's own,
    // the list's first.
    server.TakeRequests();
    FetchList();
    AssetBundleMgr& downloads = AssetBundleMgr::Instance();
    downloads.DownloadBundle();
    EXPECT_TRUE(driver->WaitUntil([&downloads] { return !downloads.IsDownloading(); }, 60));
    return downloads.Failure();
  }

  // Waits for the download screen to reach that state, and gives its message.
  std::string ScreenOutcome(ViewDownloadDLC::STATE state) {
    EXPECT_TRUE(
        driver->WaitUntil([state] { return FindComponent<ViewDownloadDLC>()->GetState() == state; }, 60));
    Play("wait 0.5");
    return Label("Message");
  }

  // Fetches the settings' remote configuration and puts it in use.
  RemoteValues::Answer FetchRemoteValues() {
    std::optional<RemoteValues::Answer> answer;
    RemoteValues& values = RemoteValues::Settings();
    values.Fetch(values, [&answer](RemoteValues::Answer given) { answer = given; });
    EXPECT_TRUE(driver->WaitUntil([&answer] { return answer.has_value(); }, 60));
    values.Activate();
    return answer.value_or(RemoteValues::Answer());
  }

  // Whether a file of that bundle, or a draft of one, is in the data folder.
  bool Wrote(std::string_view name) const {
    // Matching the start of the name also finds drafts such as grvl.part. The data folder must
    // exist, or the iterator throws.
    for (const auto& entry : std::filesystem::directory_iterator(folder / "data")) {
      if (entry.path().filename().string().starts_with(name)) return true;
    }
    return false;
  }

  static std::string BundleInUse(std::string_view name) {
    return ReadFile(AssetBundleMgr::GetBundlePath(name));
  }

  LoopbackServer server;
};

TEST_F(ServerTest, ABadDownloadLeavesTheGoodFilesAndTheNextRunFetchesOnlyWhatIsMissing) {
  Launch();
  Offer({{"grvl", "gravel"}, {"hubc", "hubcap"}});
  ASSERT_FALSE(Download());

  Offer({{"lntn", "lantern"}, {"grvl", "gravel"}, {"hubc", "HUBCAP"}});
  // A status, a broken body, a wrong length and a wrong checksum fail alike: the list promises 6
  // bytes, "HUBCAP and more" has 15, "HUB" has 3, and "HUBCUP" has 6 with another checksum.
  const std::pair<const char*, Fault> faults[] = {
      {"HUBCAP", Fault::NotFound}, {"HUBCAP", Fault::ServerError},   {"HUBCAP", Fault::CutOff},
      {"HUBCAP", Fault::Stall},    {"HUBCAP and more", Fault::None}, {"HUB", Fault::None},
      {"HUBCUP", Fault::None}};
  for (const auto& [body, fault] : faults) {
    server.Serve(kDlc + "hubc", body, fault);
    EXPECT_EQ(Download(), Define::DLC_ERROR_TYPE::NETWORK_ERROR) << body << " " << EnumName(fault);
    EXPECT_EQ(BundleInUse("hubc"), "hubcap");
  }

  server.Serve(kDlc + "hubc", "HUBCAP");
  EXPECT_FALSE(Download());
  // lntn comes before hubc in the list and was finished during the failed runs, and grvl did not
  // change, so only hubc is asked for again.
  EXPECT_THAT(server.TakeRequests(), ElementsAre(kList, kDlc + "hubc"));
  EXPECT_EQ(BundleInUse("hubc"), "HUBCAP");
  EXPECT_EQ(BundleInUse("lntn"), "lantern");
  EXPECT_EQ(FetchList(), 0);
}

TEST_F(ServerTest, TheDownloadScreenAsksFirstAndSaysHowItEnded) {
  using enum ViewDownloadDLC::STATE;
  // 1 << 19 is 524288 bytes, half a megabyte: two bundles make the 1.00 MB asked about, and 0.50
  // MB remain once grvl is kept.
  const std::string half(1 << 19, 'x');
  Offer({{"grvl", half}, {"hubc", half}});
  server.Serve(kDlc + "hubc", half, Fault::CutOff);
  LaunchToMenu();

  Tap({"Settings", "Downloads"});
  EXPECT_EQ(ScreenOutcome(CONFIRM_DOWNLOAD), "Do you want to download 1.00 MB?");
  Tap({"No", "Downloads"});
  ScreenOutcome(CONFIRM_DOWNLOAD);
  // Each opening of the screen fetches the list and nothing else; no bundle is asked for before
  // Yes.
  EXPECT_THAT(server.TakeRequests(), ElementsAre(kList, kList));
  Tap({"Yes"});
  EXPECT_EQ(ScreenOutcome(ERROR), "Network Error! Please try again later!");

  server.Serve(kDlc + "hubc", half);
  Tap({"OK", "Downloads"});
  EXPECT_EQ(ScreenOutcome(CONFIRM_DOWNLOAD), "Do you want to download 0.50 MB?");
  Tap({"Yes"});
  EXPECT_EQ(ScreenOutcome(FINISH_DOWNLOAD), "Download finish!!!");
  Tap({"OK", "Downloads"});
  EXPECT_EQ(ScreenOutcome(ERROR), "Something wrong. Nothing to download here!");
}

// 100 bytes a second keep a connection above curl's lowest speed; only the request's deadline, 1 s with
// 2000 bytes expected at 16 KiB a second, ends it.
TEST_F(ServerTest, ADownloadTrickledOutEndsAsANetworkErrorAndKeepsTheFilesFinished) {
  Offer({{"grvl", "gravel"}, {"hubc", std::string(2000, 'x')}});
  server.Serve(kDlc + "hubc", std::string(2000, 'x'), Fault::Trickle);
  LaunchToMenu();
  Tap({"Settings", "Downloads", "Yes"});
  EXPECT_EQ(ScreenOutcome(ViewDownloadDLC::STATE::ERROR), "Network Error! Please try again later!");
  EXPECT_EQ(BundleInUse("grvl"), "gravel");
  // The list on the device records the finished bundle, so grvl is kept for the next run, while
  // hubc has no entry.
  const AssetBundleData kept = AssetBundleMgr::LoadABJsonLocal();
  ASSERT_TRUE(kept.Find("grvl"));
  EXPECT_TRUE(kept.Find("grvl")->isDownloaded);
  EXPECT_FALSE(kept.Find("hubc"));
}

TEST_F(ServerTest, OnTheRealClockEachDownloadedBundleAndTheListAfterItAreOnTheDiskWhenTheDownloadEnds) {
  Launch();
  Offer({{"grvl", "gravel"}, {"hubc", "hubcap"}});
  FetchList();
  // The clock of the installed game, which drive's virtual one stands in for.
  Global<EngineOptions>().virtualClock = false;
  const std::uint64_t before = DiskFlushes(), beforeOnTheFrame = DiskFlushesOfThisThread();
  AssetBundleMgr& downloads = AssetBundleMgr::Instance();
  downloads.DownloadBundle();
  while (downloads.IsDownloading()) driver->Frame();  // a silent server is given up after a second
  // The flushes are done on other threads; counting before the writes end could miss some.
  DataFolder::WaitForWrites();
  const std::uint64_t flushes = DiskFlushes() - before;
  Global<EngineOptions>().virtualClock = true;

  EXPECT_FALSE(downloads.Failure());
  // For each bundle, its bytes and its name, then the list's bytes and name.
  EXPECT_EQ(flushes, 2 * 4);
  EXPECT_EQ(DiskFlushesOfThisThread(), beforeOnTheFrame) << "the frame never waits for the disk";
  EXPECT_EQ(BundleInUse("hubc"), "hubcap");
}

TEST_F(ServerTest, TheBakesOutputCanBeServedAndASongPlaysFromItsDownload) {
  const std::filesystem::path bundles =
      std::filesystem::path(BakedContent()) / "StreamingAssets/AssetBundles/Android";
  AssetBundleData list = AssetBundleData::Parse(ReadFile(bundles / AssetBundleData::kFileName)).value();
  // The other bundles are struck from the list because they are not on the server, and one answer
  // of 404 would fail the run.
  std::erase_if(list.list, [](const AssetBundleInfo& bundle) { return bundle.name != "fuse"; });
  server.Serve(kList, list.ToJson());
  server.Serve(kDlc + "fuse", ReadFile(bundles / "fuse"));
  // With the packaged copy ruined, the song can only play from the download.
  WriteFile(folder / "content/StreamingAssets/AssetBundles/Android/fuse", "a damaged package");
  LaunchToMenu();
  ASSERT_FALSE(Download());

  StartSong(*driver, "SD001");
  Play("until songTime 2");
  EXPECT_THAT(errors, testing::IsEmpty());
}

// The bundle with its first entry replaced by one that inflates to a byte more than an entry of its kind
// may hold.
std::string WithAnOversizedEntry(const std::string& bundle, const std::filesystem::path& scratch) {
  WriteFile(scratch, bundle);
  zip_t* archive = zip_open(scratch.c_str(), 0, nullptr);
  const std::string name = zip_get_name(archive, 0, 0);
  // libzip reads this buffer when zip_close writes the archive, not before, so zeros must live
  // until then.
  const std::string zeros(Bundle::LargestEntry(name) + 1, '\0');
  zip_file_replace(archive, 0, zip_source_buffer(archive, zeros.data(), zeros.size(), 0), 0);
  // Deflated zeros take very little room, so the file stays small while the entry inflates past
  // its limit.
  zip_set_file_compression(archive, 0, ZIP_CM_DEFLATE, 1);
  zip_close(archive);
  return ReadFile(scratch);
}

TEST_F(ServerTest, ADownloadThatCannotBeOpenedIsSetAsideAndThePackagedBundlePlaysAndIsFetchedAgain) {
  namespace fs = std::filesystem;
  const fs::path baked = fs::path(BakedContent()) / "StreamingAssets/AssetBundles/Android";
  LaunchToMenu();
  // The song, the venue and the pictures that every venue shares, of a song that no tutorial plays.
  for (const char* name : {"grvl", "axleroadhouse", "common_texture"}) {
    SCOPED_TRACE(name);
    const std::string damaged = WithAnOversizedEntry(ReadFile(baked / name), folder / "scratch");
    Offer({{name, damaged}});
    // The list was made from the damaged bytes, so size and checksum agree and the download
    // succeeds; the damage shows only when the bundle is opened.
    ASSERT_FALSE(Download());
    ASSERT_TRUE(AssetBundleMgr::LoadABJsonLocal().Find(name)->isDownloaded);

    StartSong(*driver, "SD007");
    Play("until songTime 2");
    EXPECT_THAT(errors, testing::IsEmpty());
    // symlink_status does not follow a link, so even a dangling one left under the name would
    // count as present.
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "data" / name)));
    EXPECT_EQ(ReadFile(folder / "data" / (std::string(name) + ".damaged")), damaged);
    // Clearing the mark is what makes the next run fetch the bundle again, as the requests below
    // show.
    EXPECT_FALSE(AssetBundleMgr::LoadABJsonLocal().Find(name)->isDownloaded);

    ReachMainMenu(*driver);
    Offer({{name, ReadFile(baked / name)}});
    ASSERT_FALSE(Download());
    EXPECT_THAT(server.TakeRequests(), ElementsAre(kList, kDlc + name));
    EXPECT_EQ(BundleInUse(name), ReadFile(baked / name));
  }
}

// A byte inside the first stem turned, as a disk may turn it after the download: the bundle's size, its
// list and the stems' stated sizes stay right, and only reading the stem finds it.
std::string WithADamagedStem(std::string bundle) {
  // OggS opens an Ogg page, so the offset lands 4096 bytes after the start of the first stem. XOR
  // with 0x55 turns four bits, so the byte is sure to change. The bundle is taken by value, and
  // the caller's copy stays whole.
  bundle[bundle.find("OggS") + 4096] ^= 0x55;
  return bundle;
}

TEST_F(ServerTest, ADownloadedSongWhoseStemCannotBeReadIsSetAsideAndThePackagedOnePlaysNextTime) {
  const std::filesystem::path baked =
      std::filesystem::path(BakedContent()) / "StreamingAssets/AssetBundles/Android";
  LaunchToMenu();
  const std::string damaged = WithADamagedStem(ReadFile(baked / "grvl"));
  Offer({{"grvl", damaged}});
  ASSERT_FALSE(Download());

  ChooseSong("SD007");
  LoadingManager::Instance().StartLoadingToEnterAP();
  Play("until view LOADING 1\nuntil view MAIN_MENU 10\nuntil popups PopupOK 0\nwait 0.5\ntap OK");
  // The errors are expected here and taken out, so that the check at the end sees only those of
  // the second try.
  EXPECT_FALSE(std::exchange(errors, {}).empty());
  EXPECT_FALSE(AssetBundleMgr::LoadABJsonLocal().Find("grvl")->isDownloaded);
  EXPECT_EQ(ReadFile(folder / "data/grvl.damaged"), damaged);

  StartSong(*driver, "SD007");
  Play("until songTime 2");
  EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(ServerTest, AFullDiskIsSaidToBeFull) {
  Launch();
  Offer({{"grvl", "gravel"}});
  // A limit on the size of the files that this process writes stands in for a disk that is full.
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit is lowered, since a process may raise it again up to the hard one. At 3
  // bytes the 6 of "gravel" do not fit.
  const rlimit full{.rlim_cur = 3, .rlim_max = limit.rlim_max};
  // By default SIGXFSZ ends the process; ignored, it lets the write fail with EFBIG for the game
  // to handle.
  const auto signal = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  const std::optional<Define::DLC_ERROR_TYPE> failure = Download();
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, signal);
  EXPECT_EQ(failure, Define::DLC_ERROR_TYPE::NOT_ENOUGH_SPACE);
  EXPECT_FALSE(Wrote("grvl"));
}

TEST_F(ServerTest, ARunThatWouldLeaveTooLittleRoomForTheSavesWritesNothing) {
  // The two bundles have 6 bytes each: 11 above the margin is one too few, 12 fits exactly. The
  // successful case stands last, because its files stay in the data folder and would spoil the
  // checks of a later refusal.
  const struct {
    std::uint64_t free;
    std::optional<Define::DLC_ERROR_TYPE> failure;
  } cases[] = {
      {0, Define::DLC_ERROR_TYPE::NOT_ENOUGH_SPACE},
      {kSaveMargin + 11, Define::DLC_ERROR_TYPE::NOT_ENOUGH_SPACE},
      {kSaveMargin + 12, std::nullopt},
  };
  for (const auto& [free, failure] : cases) {
    options.engine.settings["free_bytes"] = std::to_string(free);
    Launch();
    Offer({{"grvl", "gravel"}, {"hubc", "hubcap"}});
    EXPECT_EQ(Download(), failure) << free;
    const bool written = !failure;
    EXPECT_EQ(server.TakeRequests().size(), written ? 3 : 1) << free;
    EXPECT_EQ(Wrote("grvl") && Wrote("hubc"), written) << free;
    EXPECT_EQ(Wrote("grvl") || Wrote("hubc"), written) << free;
  }
}

TEST_F(ServerTest, ADiskThatFillsDuringARunStopsItBeforeTheNextFile) {
  options.engine.settings["free_bytes"] = std::to_string(kSaveMargin + 12);
  Launch();
  Offer({{"grvl", "gravel"}, {"hubc", "hubcap"}});
  FetchList();
  server.TakeRequests();
  AssetBundleMgr& downloads = AssetBundleMgr::Instance();
  downloads.DownloadBundle();
  // The first file is on its way, and the disk fills so that the second and the margin do not fit.
  Global<EngineOptions>().settings["free_bytes"] = std::to_string(kSaveMargin + 5);
  ASSERT_TRUE(driver->WaitUntil([&downloads] { return !downloads.IsDownloading(); }, 60));
  // 5 bytes above the margin cannot hold the second bundle's 6, so the room is measured again
  // before the second file.
  EXPECT_EQ(downloads.Failure(), Define::DLC_ERROR_TYPE::NOT_ENOUGH_SPACE);
  EXPECT_THAT(server.TakeRequests(), ElementsAre(kDlc + "grvl"));
  EXPECT_EQ(BundleInUse("grvl"), "gravel");
  EXPECT_FALSE(Wrote("hubc"));
}

TEST_F(ServerTest, TheDownloadScreenSaysAtOnceWhenTheDiskIsTooFull) {
  options.engine.settings["free_bytes"] = std::to_string(kSaveMargin);
  Offer({{"grvl", "gravel"}});
  LaunchToMenu();
  Tap({"Settings", "Downloads", "Yes"});
  EXPECT_EQ(ScreenOutcome(ViewDownloadDLC::STATE::ERROR), "Not enough space to download file!");
  EXPECT_THAT(server.TakeRequests(), ElementsAre(kList));
}

TEST_F(ServerTest, LinksPlantedInTheDataFolderTakeNoDownloadElsewhere) {
  namespace fs = std::filesystem;
  constexpr std::string_view kOwn = "the player's own file";
  WriteFile(folder / "outside", kOwn);
  fs::create_directories(folder / "data");
  // Names that a download could be written under if they were foretold, and the bundle's own.
  for (const char* name : {"download.part", "grvl.part", "grvl"})
    fs::create_symlink(folder / "outside", folder / "data" / name);
  Launch();
  Offer({{"grvl", "gravel"}});
  EXPECT_FALSE(Download());
  EXPECT_EQ(ReadFile(folder / "outside"), kOwn);
  // is_regular_file on the plain path would follow a link and be satisfied by its target.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "data/grvl")));
  EXPECT_EQ(BundleInUse("grvl"), "gravel");
}

TEST_F(ServerTest, AListThatNamesAnotherFileIsRefused) {
  Launch();
  // The names include paths, an empty one, one with a space, and assetbundleinfo.json, under which
  // the game keeps its own list.
  for (const char* name : {"../grvl", "a/b", "", "store.db", "assetbundleinfo.json", "cloud", "a b"}) {
    Offer({{name, "bytes"}});
    EXPECT_EQ(FetchList(), -1) << name;
  }
}

TEST_F(ServerTest, AListOrABundleFarLargerThanTheGamesOwnIsRefused) {
  Launch();
  AssetBundleData huge;
  // One bundle of 100 MiB: the list itself is short, and the stated size is what is refused.
  huge.list.push_back({"grvl", std::uint64_t{100} << 20, 1, false});
  AssetBundleData many;
  // The bundles are tiny, but 900 names of 90 characters make 81000 bytes of list.
  for (int i = 0; i < 900; ++i) many.list.push_back({fmt::format("{:0>90}", i), 10, 1, false});
  for (const AssetBundleData* list : {&huge, &many}) {
    server.Serve(kList, list->ToJson());
    EXPECT_EQ(FetchList(), -1) << list->ToJson().size();
  }

  // The list kept on the device has the same bound, and the offered one is then needed whole.
  Offer({{"grvl", "gravel"}});
  WriteFile(folder / "data/assetbundleinfo.json", many.ToJson());
  EXPECT_NEAR(FetchList(), 6.0 / 1024 / 1024, 1e-9);
}

TEST_F(ServerTest, AnAnswerOverItsBoundIsRefusedAndOneWhoseLengthSaysSoBeforeAnyOfItsBytes) {
  Launch();
  const std::string body(4096, 'x');
  server.Serve("/announced", body);
  server.Serve("/unannounced", body, Fault::Unannounced);
  // The bound is inclusive: 4096 bytes pass a limit of 4096 and fail one of 4095.
  const struct {
    const char* path;
    std::uint64_t maxBytes;
    HttpRequest::Result result;
    std::optional<std::uint64_t> received;  // nothing where a part may have come before the refusal
  } cases[] = {
      {"/announced", 4095, HttpRequest::Result::TooLong, 0},
      {"/unannounced", 4095, HttpRequest::Result::TooLong, std::nullopt},
      {"/announced", 4096, HttpRequest::Result::Success, 4096},
      {"/unannounced", 4096, HttpRequest::Result::Success, 4096},
  };
  for (const auto& [path, maxBytes, result, received] : cases) {
    const HttpRequest request(server.Url() + path, maxBytes);
    ASSERT_TRUE(driver->WaitUntil([&request] { return request.Poll() != HttpRequest::Result::Pending; }, 60));
    EXPECT_EQ(request.Poll(), result) << path << " " << maxBytes;
    EXPECT_EQ(request.Body(), result == HttpRequest::Result::Success ? body : "") << path << " " << maxBytes;
    if (received) {
      EXPECT_EQ(request.BytesReceived(), *received) << path << " " << maxBytes;
    }
  }
}

TEST_F(ServerTest, RemoteValuesAreFetchedAndThenOutlastTheServer) {
  options.engine.settings["remote_url"] = server.Url() + "/remote";
  // GameConfig is JSON inside a JSON string, so it is parsed a second time to reach VariableB.
  server.Serve("/remote", R"({"GameConfig": "{\"General\": {\"VariableB\": 7}}", "Motto": "louder"})");
  Launch();
  EXPECT_TRUE(driver->WaitUntil([] { return RemoteConfigLoader::Config().General.VariableB == 7; }, 60));

  // Cut short, this is not valid JSON, so the fetch fails and the values saved by the first launch
  // answer.
  server.Serve("/remote", "{\"Motto\": ");
  Launch();
  EXPECT_EQ(FetchRemoteValues().origin, RemoteValues::Origin::Cached);
  EXPECT_EQ(RemoteValues::Settings().GetString("Motto"), "louder");
}

// Its length is not known beforehand, so its deadline is http_timeout.
TEST_F(ServerTest, ARemoteConfigurationTrickledOutIsGivenUpAtItsDeadline) {
  options.engine.settings["remote_url"] = server.Url() + "/remote";
  // Over 2000 bytes at 100 a second need more than 20 seconds against a timeout of 1; with nothing
  // cached yet, the answer is the defaults.
  const std::string slow = fmt::format(R"({{"Motto": "louder", "Padding": "{}"}})", std::string(2000, 'x'));
  server.Serve("/remote", slow, Fault::Trickle);
  Launch();
  EXPECT_EQ(FetchRemoteValues().origin, RemoteValues::Origin::Default);
}

TEST_F(ServerTest, ARemoteConfigurationFarLargerThanTheGamesOwnIsRefusedAndItsCacheToo) {
  const std::string padding(std::size_t{1} << 20, 'x');
  // The text is valid JSON of over 1 MiB, so only its size can get it refused.
  const std::string large = fmt::format(R"({{"Motto": "louder", "Padding": "{}"}})", padding);
  options.engine.settings["remote_url"] = server.Url() + "/remote";
  server.Serve("/remote", R"({"Motto": "quieter"})");
  Launch();
  EXPECT_EQ(FetchRemoteValues().origin, RemoteValues::Origin::Remote);

  server.Serve("/remote", large);
  EXPECT_EQ(FetchRemoteValues().origin, RemoteValues::Origin::Cached);
  EXPECT_EQ(RemoteValues::Settings().GetString("Motto"), "quieter");

  DataFolder::WaitForWrites();  // the game's cache is on the disk before it is planted over
  WriteFile(folder / "data/remote.json", large);
  Launch();
  EXPECT_EQ(FetchRemoteValues().origin, RemoteValues::Origin::Default);
  EXPECT_EQ(RemoteValues::Settings().GetString("Motto", "unset"), "unset");
}

TEST_F(ServerTest, ASheetMadeByTheDocumentedCommandChangesTheCatalogueAtBoot) {
  const std::string page = ReadFile(SERVICES_PAGE);
  // The command is cut out of the page itself, up to the closing fence, so the page and the game
  // are tested against each other.
  const std::size_t start = page.find("{ printf");
  const std::string command = page.substr(start, page.find("\n```", start) - start);
  WriteFile(folder / "sheet.json",
            R"({"Concert Venues": [{"ID": "CV002", "Year": 1997, "DiscRequirement": 3}]})");
  WriteFile(folder / "encrypt", fmt::format("cd \"${{0%/*}}\" && KEY=$1 && {} > sheet.txt", command));
  ASSERT_EQ(
      std::system(
          fmt::format("sh '{}' '{}'", (folder / "encrypt").string(), Define::ENCRYPT_KEY_VERSION).c_str()),
      0);

  server.Serve("/values", nlohmann::json{{"Concert Venues", ReadFile(folder / "sheet.txt")}}.dump());
  options.engine.settings["remote_url"] = server.Url() + "/values";
  LaunchToMenu();
  // CV002 is at index 1; the sheet's number 1997 becomes text in the catalogue.
  EXPECT_EQ(Database::GetConcertVenues().at(1).year, "1997");
  EXPECT_EQ(Database::GetConcertVenues().at(1).discRequirement, 3);
}

TEST_F(ServerTest, ARemoteMinimumStopsAnOlderGameAtTheSplash) {
  server.Serve("/values", R"({"ForceUpdateVersion": "1.1", "ForceUpdateVersionAndroid": "1.1"})");
  options.engine.settings["remote_url"] = server.Url() + "/values";
  Launch();
  // Ten seconds after the popup the view must still be INIT, so the wait shows that the game does
  // not go on behind it.
  Play("until view AGE_GATE 1\ntype 30\ntap Agree\nuntil popups PopupUpdate 10\nwait 10\nuntil view INIT 0");
  EXPECT_EQ(State("popups").size(), 1);

  // The cached answer locks no one out.
  options.engine.settings["online"] = "false";
  Launch();
  Play("until tutorial 1 10");
}

}  // namespace
}  // namespace zarvo
