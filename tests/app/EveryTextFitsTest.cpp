// Every screen and popup in every language, as the player reaches them, with each label judged as it is
// laid out: a key in place of its text, a character that no face of its font has, or a text that leaves
// its rectangle even at its least size.

#include <filesystem>
#include <regex>
#include <set>

#include "app/GameProfileHost.h"
#include "career/achievements/AchievementManager.h"
#include "career/results/Reward.h"
#include "career/results/ViewEndGame.h"
#include "core/text/Localization.h"
#include "flow/popups/MessagePopups.h"
#include "flow/tutorial/TutorialTest.h"
#include "performance/control/GameManager.h"
#include "performance/score/ScoreManager.h"
#include "platform/text/Font.h"
#include "platform/ui/layout/UiTree.h"
#include "platform/ui/screens/Popups.h"
#include "services/LoopbackServer.h"
#include "services/downloads/AssetBundleData.h"
#include "services/downloads/ViewDownloadDLC.h"

namespace zarvo {
namespace {

// The device's language, which a new profile takes.
constexpr std::pair<Language, const char*> kLocales[] = {{Language::English, "en"},
                                                         {Language::French, "fr"},
                                                         {Language::German, "de"},
                                                         {Language::Indonesian, "id"},
                                                         {Language::Italian, "it"},
                                                         {Language::Japanese, "ja"},
                                                         {Language::Korean, "ko"},
                                                         {Language::Portuguese, "pt"},
                                                         {Language::Russian, "ru"},
                                                         {Language::ChineseSimplified, "zh-hans"},
                                                         {Language::Spanish, "es"},
                                                         {Language::Thai, "th"},
                                                         {Language::ChineseTraditional, "zh-hant"},
                                                         {Language::Turkish, "tr"}};

struct Shape {
  int width, height;
};

struct Case {
  Language language;
  Shape screen;
};

std::string PathOf(const SceneObject& object) {
  std::string path = object.Name();
  for (const SceneObject* above = object.Parent(); above && above->Parent(); above = above->Parent())
    path = above->Name() + "/" + path;
  return path;
}

class EveryTextFitsTest : public TutorialTest, public testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    const Case& which = GetParam();
    language_ = std::string(EnumName(which.language));
    if (!std::filesystem::exists(BakedContent() + "/Resources/Localizations/" + language_ + ".txt"))
      GTEST_SKIP() << "skipped " << language_ << ": it has no file yet";
    options.width = which.screen.width;
    options.height = which.screen.height;
    for (const auto& [language, locale] : kLocales) {
      if (language == which.language) options.engine.settings["language"] = locale;
    }
    options.engine.settings["cheats"] = "true";
  }

  // Judges every label in view, and fails once for each fault.
  void Look(std::string_view where) {
    ASSERT_EQ(Localization::Instance().GetCurrentLanguage(), GetParam().language);
    static const std::regex kKey("STR_[A-Z0-9_]+");
    WorldRoot().ForEach<Text>(
        [&](Text& label) {
          const std::string& text = label.GetText();
          if (!label.Object().IsActive() || text.empty()) return;
          std::string fault;
          if (std::smatch key; std::regex_search(text, key, kKey)) {
            fault = "shows the key " + key.str();
          } else if (const std::u32string missing = label.GetFont()->MissingFrom(text); !missing.empty()) {
            fault = fmt::format("lacks a glyph for U+{:04X}", static_cast<std::uint32_t>(missing.front()));
          } else if (const Vec2 room = UiTree::PlacementOf(label.Object()).rect.Size(); label.Overflows()) {
            fault = fmt::format("leaves its box of {:.0f} x {:.0f}", room.x, room.y);
          }
          if (fault.empty() || !reported_.insert(PathOf(label.Object()) + "\n" + text).second) return;
          ADD_FAILURE() << language_ << " at " << GetParam().screen.width << "x" << GetParam().screen.height
                        << ", " << where << ": " << PathOf(label.Object()) << " " << fault << ": \"" << text
                        << "\"";
        },
        true);
  }

  // Shows the button by a finger's stroke across a list.
  void ScrollTo(std::string_view button) {
    for (int strokes = 0; strokes < 12 && !CanTap(button); ++strokes) Drag(0.7f, 0.3f, 0.5f);
  }

  // Taps and looks at what follows; the explanation of a first visit is looked at and closed too.
  void Visit(std::string_view button, std::string_view where) {
    Tap({button});
    Look(where);
    while (CanTap("Continue")) {
      Tap({"Continue"});
      Look(where);
    }
  }

  std::string language_;
  std::set<std::string> reported_;
};

TEST_P(EveryTextFitsTest, AsANewPlayerGoesThroughTheBootAndTheTutorial) {
  Launch();
  Play("until view INIT 0");
  Look("the splash");
  Play("until view AGE_GATE 5");
  Look("the age gate");
  Play("type 30\nwait 0.3");
  Look("the age gate");
  Play("tap Agree\nuntil tutorial 0 10\nrobot touch 0");
  int frames = 0;
  FollowUntil([&] {
    // Captions come and go on their own; one look in every few frames sees each of them.
    if (++frames % 8 == 0) Look(fmt::format("step {} of the tutorial", Step()));
    return Step() == ToInt(Define::TUTORIAL::DONE);
  });
}

TEST_P(EveryTextFitsTest, AsAPlayerWithAllOpenGoesThroughTheMenusTheStageAndTheResults) {
  Launch();
  Play("until view AGE_GATE 5\ntype 30\ntap Agree\nuntil buttons SkipTutorial 10");
  Look("the tutorial");
  Play("tap SkipTutorial\nuntil view MAIN_MENU 10\nwait 1");
  Look("the main menu");
  // Every song with its platinum disc, so that all facts are open and every count is at its highest.
  UnlockVenues(10);
  for (const auto& difficulty : Database::GetSongDifficulty())
    GiveDisc(difficulty.ID, Define::DISC_TYPE::PLATINUM);

  Visit("Tour", "the venue map");
  for (const auto& venue : Database::GetConcertVenues()) {
    ScrollTo(venue.ID);
    Visit(venue.ID, "the song carousel of " + venue.ID);
    while (CanTap("Next")) Visit("Next", "the song carousel of " + venue.ID);
    Tap({"Back"});
  }
  Tap({"Back"});

  Visit("Archive", "the archive");
  for (const auto& fact : Database::GetListArchiveFact()) {
    if (!CanTap(fact.ID)) continue;
    Visit(fact.ID, "the archive's fact " + fact.ID);
    Tap({"Back"});
  }
  Tap({"Back"});

  Visit("Achievements", "the achievements");
  Tap({"Back"});
  Visit("Band", "the outfits");
  Tap({"Back"});
  Visit("Settings", "the settings");
  for (const char* page : {"Credits", "ParentInfo"}) {
    Visit(page, std::string("the settings' ") + page);
    Play("key Escape\nwait 0.7");
  }
  // Its button shows only with a server to download from, which a test has not.
  Screens::Send("open_downloads");
  Play("wait 0.7");
  Look("the downloads");
  Play("key Escape\nwait 0.7");
  Visit("Language", "the language list");
  Tap({"Back", "Back"});
  // It opens after a few taps in a row.
  for (int taps = 0; taps < 10 && Screens::Current()->Name() != "ViewCheat"; ++taps)
    Play("tap Cheat\nwait 0.2");
  Play("wait 0.7");
  Look("the debug menu");
  Tap({"Back"});

  Visit("Rehearsal", "the rehearsal list");
  Tap({"SD001"});
  Play("until view INGAME 20");
  ScoreManager::Instance()->SetScore(123456);
  // As at the end of the song.
  GameManager::Instance().RehearsalResult();
  Play("until view REHEARSAL_RESULT 10\nwait 1");
  Look("the rehearsal's result");

  StartSong(*driver, "SD002");
  Play("wait 2");
  Look("a song");
  Play("key Escape\nwait 0.7");
  Look("the pause menu");
  Play("tap Resume");
  ASSERT_TRUE(driver->WaitUntil([] { return Screens::Current()->Name() == "ViewConcertCancelled"; }, 120));
  Play("wait 1");
  Look("the cancelled concert");

  StartSong(*driver, "SD040");
  ScoreManager::Instance()->SetScore(987654);
  GameManager::Instance().CheatFinishGame();
  Play("until view RESULT 10");
  // The figures count up and the rewards come one by one.
  ASSERT_TRUE(driver->WaitUntil(
      [&] {
        Look("the results");
        return FindComponent<ViewEndGame>()->GetState() == ViewEndGame::END_STATE::FINISHED;
      },
      30));
  Play("wait 2");
  Look("the results");
}

TEST_P(EveryTextFitsTest, EveryPopupShowsItsTextsAsItsCallersFillIt) {
  Launch();
  ReachMainMenu(*driver);
  Play("wait 1");
  std::set<std::string> shown;
  const auto look = [&](std::string_view name, std::string_view what) {
    Play("wait 0.6");
    Look(fmt::format("the popup {} with {}", name, what));
    shown.insert(std::string(name));
    for (const std::string& open : Popups::VisibleNames()) Popups::Hide(open);
    Play("wait 0.6");
  };

  for (const char* key : {"STR_LOADING_FAILED", "STR_NOINTERNET_DESCRIPTION"}) {
    Popups::Show<PopupOK>(Define::POPUP_OK).SetTextContent(key);
    look(Define::POPUP_OK, key);
  }
  for (const char* key : {"STR_EXIT_GAME", "STR_RESTART_GAME"}) {
    PopupYesNo::Ask(key, [] {});
    look(Define::POPUP_YES_NO, key);
  }
  // Figures as long as a profile can have.
  Profiles local, cloud;
  local.ToursUnlocked = 10, local.CostumesUnlocked = 88, local.Coin = 1234567;
  cloud.ToursUnlocked = 1, cloud.CostumesUnlocked = 4, cloud.Coin = 200;
  GameProfileHost().ShowConflictPopup(local, cloud);
  look(Define::POPUP_SAVE_CONFLICT, "both profiles");
  for (int type = 0; type < ToInt(REWARD_TYPE::SPECIAL_MOVE) + 1; ++type) {
    ChooseSong("SD060");
    Popups::Show<Reward>(Define::POPUP_REWARD).Init(static_cast<REWARD_TYPE>(type), 99999);
    look(Define::POPUP_REWARD, EnumName(static_cast<REWARD_TYPE>(type)));
  }
  for (int type = 0; type < ToInt(Define::ACHIEVEMENT_TYPE::ACHIEVEMENT_TYPE_COUNT); ++type) {
    for (int star = 0; star < Define::ACHIEVEMENT_TIER_MAX; ++star) {
      AchievementManager::Instance().ShowPopup(static_cast<Define::ACHIEVEMENT_TYPE>(type), 0, 0, 0, star, 1);
      look("PopupAchievement",
           fmt::format("{} at tier {}", EnumName(static_cast<Define::ACHIEVEMENT_TYPE>(type)), star));
    }
  }
  for (const char* page : {"privacy.html", "terms.html", "eula.html", "support.html"}) {
    Game::Instance().OpenWebView(page);
    look("PopupWebView", page);
  }
  // The rest show what their templates hold.
  for (const std::string& name : Resources::List("Popups")) {
    if (shown.contains(name) || name == "PopupTutorial") continue;
    Popups::Show(name);
    look(name, "its own texts");
  }
}

TEST_P(EveryTextFitsTest, TheDownloadScreenSaysEachOfItsTextsWhole) {
  using enum ViewDownloadDLC::STATE;
  // 160 bundles of the largest size that a bundle may have, 10 GB, more than a phone would take. The
  // first stops halfway until the server ends.
  const std::string dlc = "/2093/sites/zarvo_local/dlc/";
  AssetBundleData offer;
  for (int bundle = 0; bundle < 160; ++bundle)
    offer.list.push_back({fmt::format("b{}", bundle), AssetBundleData::kLargestBundle});
  std::optional<LoopbackServer> server(std::in_place);
  server->Serve(dlc + std::string(AssetBundleData::kFileName), offer.ToJson());
  server->Serve(dlc + "b0", std::string(4096, 'x'), LoopbackServer::Fault::Stall);
  options.engine.settings["content_url"] = server->Url();
  options.engine.settings["http_timeout"] = "1";
  // A disk that takes them all, so that the run starts on any machine.
  options.engine.settings["free_bytes"] = std::to_string(std::uint64_t{1} << 40);
  Launch();
  ReachMainMenu(*driver);
  Play("wait 1");

  const auto look = [this](ViewDownloadDLC::STATE state) {
    ASSERT_TRUE(
        driver->WaitUntil([state] { return FindComponent<ViewDownloadDLC>()->GetState() == state; }, 30));
    Play("wait 0.5");
    Look(fmt::format("the downloads, {}", EnumName(state)));
  };
  Tap({"Settings", "Downloads"});
  look(CONFIRM_DOWNLOAD);
  ASSERT_THAT(Label("Message"), testing::HasSubstr("10240.00"));
  Tap({"Yes"});
  look(DOWNLOADING);
  server.reset();
  look(ERROR);
  EXPECT_EQ(Label("Message"), Localization::Instance().GetString("STR_DOWNLOAD_NO_NETWORK"));
  // The other endings, whose causes the services' tests make.
  ViewDownloadDLC& screen = *FindComponent<ViewDownloadDLC>();
  for (const auto error : {Define::DLC_ERROR_TYPE::NOT_ENOUGH_SPACE, Define::DLC_ERROR_TYPE::OTHER}) {
    screen.OnDLCError(error);
    look(ERROR);
  }
  screen.SetState(FINISH_DOWNLOAD);
  look(FINISH_DOWNLOAD);
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryTextFitsTest, testing::ValuesIn([] {
                           std::vector<Case> cases;
                           for (const auto& [language, locale] : kLocales) {
                             for (const Shape screen : {Shape{1280, 720}, Shape{1600, 720}, Shape{960, 720}})
                               cases.push_back({language, screen});
                           }
                           return cases;
                         }()),
                         [](const testing::TestParamInfo<Case>& info) {
                           return fmt::format("{}_{}x{}", EnumName(info.param.language),
                                              info.param.screen.width, info.param.screen.height);
                         });

}  // namespace
}  // namespace zarvo
