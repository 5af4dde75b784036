/*
 * Starts performances through LoadingManager and checks that leaving them frees what they took,
 * that broken or missing content leads back to the menu, and that repeated starts are ignored.
 * Tests put a damaged file into the content folder, where it takes the place of the packaged one,
 * and ExpectTheFirstSongToTurnBack then checks the whole retreat. What is left behind is judged by
 * counting objects, measuring the heap and asking Scenes for scenes by name.
 */
#include <malloc.h>

#include "core/Define.h"
#include "flow/loading/LoadingManager.h"
#include "flow/popups/AndroidToast.h"
#include "music/audio/Bundle.h"
#include "performance/chart/GameData.h"
#include "platform/assets/Bundle.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Templates.h"
#include "platform/ui/layout/UiTree.h"
#include "stage/timelines/AnimationTimelineManager.h"
#include "support/MenuScreenTest.h"

namespace zarvo {
namespace {

using Define::VIEW;

const std::string kBundles = "StreamingAssets/AssetBundles/Android/";

std::size_t CountObjects(const SceneObject& object) {
  std::size_t count = 1;
  for (const auto& child : object.Children()) count += CountObjects(*child);
  return count;
}

double MegabytesInUse() {
  // Bytes in use on the heap plus those in blocks mapped on their own, which uordblks leaves out.
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

class LoadingTest : public MenuScreenTest {
 protected:
  static LoadingManager& Loader() { return LoadingManager::Instance(); }

  void ExpectTheFirstSongToTurnBack() {
    ChooseSong("SD001");
    Loader().StartLoadingToEnterAP();
    Play("until view LOADING 1\nuntil view MAIN_MENU 10\nuntil popups PopupOK 0\nwait 0.5\ntap OK");
    // The studio must be there again, neither the shared scene nor the venue may remain, and no
    // sound clip may be held.
    EXPECT_TRUE(Scenes::Find(LoadingManager::STUDIO_BAND_SCENE));
    EXPECT_FALSE(Scenes::Find(LoadingManager::COMMON_SCENE));
    EXPECT_FALSE(Scenes::Find(Define::VENUE_SCENE[0]));
    EXPECT_TRUE(GameData::audioClipList().empty());
    // A failed load must have logged an error; taking the list empties it, so that the next call
    // sees its own errors.
    EXPECT_FALSE(std::exchange(errors, {}).empty());
  }
};

TEST_F(LoadingTest, ThirtyPerformancesLeaveNothingBehind) {
  options.framesPerSecond = 10;
  Launch();
  const auto play = [this](int first, int last) {
    // Steps of two, so that play(2, 60) covers the thirty even numbers and play(1, 3) two others.
    for (int number = first; number <= last; number += 2) {
      StartSong(*driver, fmt::format("SD{:03}", number));
      Play("robot touch 0\nuntil songTime 8\nrobot off");
    }
    ReachMainMenu(*driver);
    Play("wait 2");
  };
  // These fill the pools.
  play(1, 3);
  // Measured in the menu once the pools are full, since what they hold stays between performances.
  const std::size_t objects = CountObjects(WorldRoot());
  const double megabytes = MegabytesInUse();

  // Every song, and so every venue.
  play(2, 60);
  // A denser chart may add a few score figures to their pool; a leak would add thirty objects or more.
  EXPECT_LT(CountObjects(WorldRoot()), objects + 15);
  EXPECT_LT(MegabytesInUse(), megabytes + 1);
}

TEST_F(LoadingTest, ADamagedBundleGivesTheMenuAndAMessageAndTheNextSongLoads) {
  LaunchToMenu();
  const std::size_t objects = CountObjects(*Scenes::Find(LoadingManager::STUDIO_BAND_SCENE));
  for (const std::string name : {"fuse", "dampfuse", "common_texture"}) {
    const std::string whole = ReadFile(Resources::Locate(kBundles + name));
    std::string scratched = whole;
    // All but the list of its entries, which a zip file has at its end.
    std::fill_n(scratched.begin() + 100, whole.find("PK\1\2") - 100, 'x');

    const std::filesystem::path inPlace = folder / ("content/" + kBundles + name);
    // An empty file and half a file have no readable list of entries; the scratched one has, so
    // its damage shows first when an entry is read.
    for (const std::string& bytes : {std::string(), whole.substr(0, whole.size() / 2), scratched}) {
      SCOPED_TRACE(fmt::format("{} of {} bytes", name, bytes.size()));
      WriteFile(inPlace, bytes);
      ExpectTheFirstSongToTurnBack();
    }
    std::filesystem::remove(inPlace);
  }
  EXPECT_EQ(CountObjects(*Scenes::Find(LoadingManager::STUDIO_BAND_SCENE)), objects);
  StartSong(*driver, "SD001");
  Play("until songTime 1\nuntil popups [] 0");
}

TEST_F(LoadingTest, SoDoesAVenueWhosePicturesWouldTakeFarMoreMemoryThanTheGamesOwn) {
  LaunchToMenu();
  // The shared pictures of every venue, each with a header that claims the largest size a picture may have.
  std::map<std::string, std::string> files;
  const Bundle real(Resources::Locate(kBundles + "common_texture"));
  for (const std::string& name : real.Names()) {
    std::string bytes = real.Read(name).bytes;
    // In a PNG the width and height are two big-endian 32-bit numbers from byte 16 on; 00 00 20 00
    // is 8192. The length 8 is given because the string would otherwise end at its first zero
    // byte.
    if (name.ends_with(".png")) bytes.replace(16, 8, std::string("\0\0\x20\0\0\0\x20\0", 8));
    files[name] = std::move(bytes);
  }
  music::WriteBundle(folder / ("content/" + kBundles + "common_texture"), files);
  // Turning back must cost the player nothing, so coins and discs are compared with those before.
  const nlohmann::json career = {State("coins"), State("discs")};
  ExpectTheFirstSongToTurnBack();
  EXPECT_EQ(nlohmann::json({State("coins"), State("discs")}), career);
}

TEST_F(LoadingTest, SoDoMissingBundles) {
  // The baked content, but with a folder of bundles from which the test can take one.
  namespace fs = std::filesystem;
  const fs::path baked = BakedContent(), content = folder / "content";
  fs::create_directories(content / kBundles);
  fs::create_directory_symlink(baked / "Resources", content / "Resources");
  // With this as the one content folder, a bundle not linked below cannot be found elsewhere.
  options.engine.contentFolders = {content};
  LaunchToMenu();

  for (const std::string present : {"fuse", "dampfuse"}) {
    // Each round links the shared bundle and one of fuse and dampfuse, so the other of the two is
    // the missing one.
    for (const std::string& name : {present, std::string("common_texture")}) {
      fs::create_symlink(baked / kBundles / name, content / kBundles / name);
    }
    ExpectTheFirstSongToTurnBack();
    for (const std::string& name : {present, std::string("common_texture")})
      fs::remove(content / kBundles / name);
  }
}

TEST_F(LoadingTest, SoDoABrokenChartAndABrokenSharedScene) {
  LaunchToMenu();
  WriteResource("Difficulty/FUSE_Easy.csv", "no chart");
  ExpectTheFirstSongToTurnBack();
  WriteResource("Scenes/CommonVenue.json", "{");
  ExpectTheFirstSongToTurnBack();
}

// In every language the refusal of the back key leaves the loading screen's word clear, whether it came on
// that screen or on the one before.
TEST_F(LoadingTest, TheNoticeThatTheBackKeyIsRefusedLeavesLoadingInView) {
  LaunchToMenu();
  const auto bounds = [](const SceneObject& object) {
    const Placement placement = UiTree::PlacementOf(object);
    return placement.Bounds(placement.rect);
  };
  for (const Language language : {Language::English, Language::German, Language::Japanese}) {
    ProfileMgr::Instance().SetLanguage(language);
    // German covers the refusal shown before loading starts; the other two press the back key on
    // the loading screen itself.
    const bool before = language == Language::German;
    if (before) AndroidToast::ShowCannotBack();
    ChooseSong("SD001");
    Loader().StartLoadingToEnterAP();
    Play(before ? "until view LOADING 1\nwait 0.2" : "until view LOADING 1\nwait 0.3\nkey Escape\nwait 0.3");
    ASSERT_EQ(State("popups"), nlohmann::json::array({"PopupCannotBack"})) << EnumName(language);
    const Vec2 shared = Overlap(bounds(*WorldRoot().Find("Banner")), bounds(Find("STR_LOADING"))).Size();
    EXPECT_FALSE(shared.x > 0 && shared.y > 0)
        << EnumName(language) << ": by " << shared.x << " x " << shared.y;
    Play("until view INGAME 30");
    ReachMainMenu(*driver);
    Play("wait 2.5");
  }
}

// The band's timelines for the song are built behind the loading screen; the performance only copies them.
TEST_F(LoadingTest, TheSongsTimelinesAreBuiltBeforeThePerformanceStarts) {
  LaunchToMenu();
  const auto isBuilt = [](const std::string& path) {
    Templates& templates = Global<Templates>();
    // The map is guarded by its own mutex and must be read under it.
    const std::scoped_lock lock(templates.mutex);
    return templates.byPath.contains(path);
  };
  ChooseSong("SD001");
  Loader().StartLoadingToEnterAP();
  ASSERT_TRUE(driver->WaitUntil([] { return Loader().IsStadiumLoaded(); }, 10));
  const std::vector<std::string> paths = AnimationTimelineManager::Instance()->SongTemplates();
  EXPECT_THAT(paths, testing::Each(testing::Truly(isBuilt)));

  Play("until view INGAME 5\nuntil songTime 1");
  // During the performance the templates are gone from the map again. As Each also accepts an
  // empty list, the duration below shows that there is a timeline.
  EXPECT_THAT(paths, testing::Each(testing::Not(testing::Truly(isBuilt))));
  EXPECT_GT(AnimationTimelineManager::Instance()->GetDurationTimeline(), 0);
  EXPECT_TRUE(errors.empty());
}

TEST_F(LoadingTest, ASecondStartIsIgnoredAndLeavingLetsTimeRun) {
  LaunchToMenu();
  int scenesLoaded = 0;
  Global<Scenes>().loaded.Add(Game::Instance(), [&scenesLoaded] { ++scenesLoaded; });
  ChooseSong("SD001");
  Loader().StartLoadingToEnterAP();
  Play("wait 0.5");
  Loader().StartLoadingToEnterAP();
  Loader().StartLoadingToExitAP(VIEW::MAIN_MENU);
  Play("key Escape\nuntil popups PopupCannotBack 0\nuntil view INGAME 5\nuntil songTime 1\ntap Pause");
  // The shared scene and the venue. The second start and the early exit, both asked for while
  // loading runs, must add none.
  EXPECT_EQ(scenesLoaded, 2);

  Loader().StartLoadingToExitAP(VIEW::VENUE);
  Screens::Send("Back to Waiting");
  Play("wait 0.5");
  // This exit comes while the first is under way, so the menu it asks for is ignored and the view
  // becomes VENUE.
  Loader().StartLoadingToExitAP(VIEW::MAIN_MENU);
  Play("until view VENUE 5\nwait 3");
  // The performance was left while paused, and leaving must set time running again.
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(scenesLoaded, 3);
}

}  // namespace
}  // namespace zarvo
