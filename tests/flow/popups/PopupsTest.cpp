/*
 * Exercises the popups in a cut-down scene, with a fake host that records which addresses would
 * have been opened outside the game. Scripts tap buttons and press the back key, and the tests
 * then compare the visible popups, the profile, the time scale and the host's list. Web links take
 * one of two paths: an address on the web goes to the host, while the name of a packaged page is
 * shown inside the game. Toasts are covered as well, since they must stay out of the popup list.
 */
#include "core/Define.h"
#include "core/profile/ProfileMgr.h"
#include "core/text/Localization.h"
#include "flow/popups/AndroidToast.h"
#include "flow/popups/MessagePopups.h"
#include "flow/popups/PopupWebView.h"
#include "flow/state/Game.h"
#include "platform/device/Device.h"
#include "platform/outside/WebView.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Box.h"
#include "platform/ui/screens/Popups.h"
#include "support/GameTest.h"

namespace zarvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Stands in for the device's outside world: it claims to open every address but just notes it, and
// a test can take it offline through the flag.
struct Browser : Host {
  bool IsOnline() override { return online; }
  bool OpenUrl(const std::string& url) override {
    opened.push_back(url);
    return true;
  }

  bool online = true;
  std::vector<std::string> opened;
};

class PopupsTest : public GameTest {
 protected:
  PopupsTest() {
    // Only what the popups lean on, so that nothing else answers the back key or opens a popup.
    WriteResource("Scenes/Base.json",
                  R"({"children": [{"include": "Systems/SFXManager"}, {"Game": {}}, {"GameUtils": {}}]})");
    // The host has to be attached before the launch, so the hook is set first.
    options.beforeLaunch = [this] { Device::Attach(browser); };
    Launch();
    Localization::Instance().ReLoadData(Language::English);
  }
  // The browser belongs to this class and would be destroyed before the inherited driver, so the
  // driver, which may still use it, is ended here.
  ~PopupsTest() override { driver.reset(); }

  // Call this only while a web view is open: the search gives null when there is none, and the
  // result is used unchecked.
  static std::string PageShown() {
    return FindComponent<WebView>()->Object().Find("Page")->Get<Text>()->GetText();
  }

  Browser browser;
};

TEST_F(PopupsTest, OnlyYesRunsTheAnswer) {
  int answers = 0;
  for (const std::string button : {"No", "Yes"}) {
    PopupYesNo::Ask("STR_RESTART_GAME", [&answers] { ++answers; });
    Play("tap " + button + "\nuntil popups [] 0");
    EXPECT_EQ(answers, button == "Yes" ? 1 : 0);
  }
}

TEST_F(PopupsTest, TheBackKeyIsRefusedAloudOnceInTwoSecondsAndAnUpdateCannotBeDismissed) {
  Popups::Show(Define::POPUP_UPDATE);
  // Five presses in one second must leave a single refusal on screen.
  for (int i = 0; i < 5; ++i) Play("key Escape\nwait 0.2");
  EXPECT_THAT(Popups::VisibleNames(), ElementsAre("PopupUpdate", "PopupCannotBack"));
  // This press comes about 1.5 seconds after the first one, still inside the two seconds, so no
  // new refusal appears. The update popup also outlasts a tap on its own button.
  Play("wait 0.5\nkey Escape\ntap Update");
  EXPECT_THAT(Popups::VisibleNames(), ElementsAre("PopupUpdate"));
  EXPECT_THAT(browser.opened, ElementsAre(Define::ANDROID_STORE));
  Play("wait 0.4\nkey Escape\nuntil popups PopupCannotBack 0");
}

TEST_F(PopupsTest, TheRefusalIsAsWideAsItsLanguageNeeds) {
  for (const auto& [language, width] :
       {std::pair{Language::German, 1200}, {Language::Japanese, 550}, {Language::Turkish, 800}}) {
    Localization::Instance().SetLanguage(language);
    EXPECT_EQ(Popups::Show(Define::POPUP_CANNOT_BACK).Find("Banner")->Get<Box>()->Size().x, width);
  }
}

TEST_F(PopupsTest, EveryWayOutOfTheRatingLetsTheGameGoOn) {
  // Asking again means the counter stays at 1 and a date is written; otherwise the counter goes to
  // 2 and the date stays empty. In the third way the last star tapped decides, so 5 followed by 3
  // leads to feedback and not to the store.
  const struct {
    std::string_view script;
    bool asksAgain;
    std::size_t storeVisits;
  } ways[] = {
      {"tap Later", true, 0},
      {"tap Star4\ntap Rate", false, 1},
      {"tap Star5\ntap Star3\ntap Rate\nuntil popups PopupFeedback 0\nkey Escape", true, 0},
      {"tap Star1\ntap Rate\ntap Feedback\ntap OK", false, 0},
  };
  ProfileMgr& profile = ProfileMgr::Instance();
  for (const auto& [script, asksAgain, storeVisits] : ways) {
    browser.opened.clear();
    profile.CounterPopupRating() = 1;
    profile.DatePopupRating().clear();
    Popups::Show(Define::POPUP_RATING);
    Play("wait 0.5");
    EXPECT_EQ(Time::Scale(), 0);
    // Rate cannot be tapped until a star has been chosen.
    EXPECT_THAT(State("buttons"), Not(testing::Contains("Rate")));

    Play(script);
    EXPECT_FALSE(Popups::AnyVisible()) << script;
    EXPECT_EQ(Time::Scale(), 1) << script;
    EXPECT_EQ(profile.CounterPopupRating(), asksAgain ? 1 : 2) << script;
    EXPECT_EQ(profile.DatePopupRating().empty(), !asksAgain) << script;
    EXPECT_EQ(browser.opened.size(), storeVisits) << script;
  }
}

TEST_F(PopupsTest, FeedbackBeforeThePublisherAnswersShowsThePackagedCustomerCare) {
  Popups::Show(Define::POPUP_FEEDBACK);
  Play("wait 0.5\ntap Feedback\nwait 0.1");
  EXPECT_THAT(PageShown(), HasSubstr("Customer care"));
}

TEST_F(PopupsTest, AWebAddressGoesToTheBrowserOnceAndAPackagedPageIsShown) {
  Game::OpenWebView("https://zarvo.example/a b");
  Play("wait 0.5\ntap OK");
  // The space is encoded before the address reaches the host.
  EXPECT_THAT(browser.opened, ElementsAre("https://zarvo.example/a%20b"));
  EXPECT_EQ(FindComponent<WebView>(), nullptr);

  Game::OpenWebView("privacy.html");
  Play("wait 0.1");
  EXPECT_THAT(PageShown(), HasSubstr("What leaves this device"));
  EXPECT_TRUE(std::filesystem::exists(folder / "data/privacy.html"));
  Play("tap OK");

  // Even a packaged page is replaced by a plain message when the device is offline.
  browser.online = false;
  Game::OpenWebView("privacy.html");
  EXPECT_THAT(Popups::VisibleNames(), ElementsAre("PopupOK"));
}

TEST_F(PopupsTest, NoOtherLinkIsReadWrittenOrOpened) {
  // These files exist so that a link slipping past the checks would show the word "secret" and not
  // merely fail to find anything.
  WriteFile(folder / "content/StreamingAssets/secret.html", "secret");
  WriteFile(folder / "content/StreamingAssets/WebView/store.db", "secret");
  const std::string absolute = folder / "content/StreamingAssets/secret.html";
  for (const std::string& link :
       std::vector<std::string>{"../secret.html", "..\\secret.html", absolute, "file://" + absolute,
                                "store.db", "httpx://a", "missing.html", ".html", ""}) {
    Game::OpenWebView(link);
    Play("wait 0.1");
    EXPECT_EQ(PageShown(), "") << link;
    Play("tap OK");
  }
  EXPECT_THAT(browser.opened, IsEmpty());
  // A page is copied under data, so following "../secret.html" from there would have written to
  // this path.
  EXPECT_FALSE(std::filesystem::exists(folder / "secret.html"));
}

TEST_F(PopupsTest, AToastComesAndGoesWithoutBeingAPopup) {
  AndroidToast::ShowToast("first");
  Play("wait 1.5");
  // The second toast restarts the clock: after 1.5 more seconds it is still up, though 3 seconds
  // have passed since the first, and 0.6 later it is gone.
  AndroidToast::ShowToast("second");
  Play("wait 1.5\nuntil popups [] 0");
  const Text& notice = *WorldRoot().Find("Toast")->GetInChildren<Text>();
  EXPECT_TRUE(notice.IsRunning());
  EXPECT_EQ(notice.GetText(), "second");
  Play("wait 0.6");
  EXPECT_FALSE(notice.IsRunning());
}

}  // namespace
}  // namespace zarvo
