/*
 * Walks through the settings screen and the pages behind it, then checks the effects in the mixer,
 * the stored profile, the reported events and the log. Many cases relaunch the game, either to
 * prove that a value was kept or to apply a setting such as the country. The on and off buttons
 * are named for the current state, so tapping one switches to the opposite. The final table tests
 * the height of credit rows on its own, without a game.
 */
#include <gmock/gmock.h>

#include "flow/settings/CreditRows.h"
#include "performance/sound/SFXManager.h"
#include "platform/audio/Mixer.h"
#include "platform/device/KeyValueStore.h"
#include "platform/device/Screen.h"
#include "platform/outside/WebView.h"
#include "platform/text/Font.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/layout/Box.h"
#include "services/cloud/CloudSaveLoadSystem.h"
#include "support/MenuScreenTest.h"

namespace zarvo {
namespace {

class SettingsTest : public MenuScreenTest {
 protected:
  // Puts a finger on a slider, at that fraction of its length.
  void Hold(std::string_view slider, float fraction) {
    // Works from the track's ends in pixels and converts to fractions of the screen for the
    // script. The finger stays down, so the caller has to send the release.
    const Rect track = Find(slider).Get<Box>()->ScreenRect();
    const Vec2 point = Vec2(Lerp(track.min.x, track.max.x, fraction), track.Center().y) / Screen::Size();
    Play(fmt::format("down 0 {} {}\nwait 0.1", point.x, point.y));
  }

  static bool Sounds(std::string_view sample) { return Find(sample).Get<AudioSource>()->IsPlaying(); }
};

TEST_F(SettingsTest, ASliderSoundsWhileHeldOnEveryVisitAndItsVolumeIsKept) {
  LaunchToMenu();
  // The screen is opened twice so that the sample is tested on a later visit too.
  Tap({"Settings", "Back", "Settings"});
  Hold("Music", 0.5f);
  EXPECT_TRUE(Sounds("MusicSample"));
  // Half volume is 20 * log10(0.5) = -6.02 decibels.
  EXPECT_NEAR(Mixer::Volume("MasterVolume"), -6.02, 0.05);
  Play("up 0\nwait 0.1");
  EXPECT_FALSE(Sounds("MusicSample"));

  // This one is still held when the screen closes.
  Hold("Effects", -0.02f);
  EXPECT_TRUE(Sounds("EffectsSample"));
  // The finger lies slightly left of the track, which still counts as the slider's lowest end;
  // silence is -80 decibels.
  EXPECT_EQ(Mixer::Volume("MasterSfxVolume"), -80);
  Play("key Escape\nuntil view MAIN_MENU 1\nup 0\nwait 0.1");

  LaunchToMenu();
  Tap({"Settings"});
  // The slider has a scale of its own: held halfway it reads -40, while the mixer was given -6.02.
  EXPECT_NEAR(Find("Music").Get<Slider>()->Value(), -40, 0.2);
  EXPECT_EQ(ProfileMgr::Instance().SoundEffects(), 0);
}

TEST_F(SettingsTest, OnlyAVisitThatChangedSomethingIsSavedAndReported) {
  LaunchToMenu();
  // With the key removed, its presence after a visit tells whether that visit saved.
  KeyValueStore::DeleteKey("settings");
  Tap({"Settings", "Back"});
  EXPECT_FALSE(KeyValueStore::HasKey("settings"));

  Tap({"Settings", "HapticsOn", "RemindersOn", "RemindersOff", "RemindersOn", "Back"});
  // Several taps in one visit make one event holding the final state. Reminders went off, on and
  // off again, hence 0; the visit without changes adds no event.
  EXPECT_EQ(QuitAndReadEventsWith("music"),
            (std::vector<nlohmann::json>{{{"music", 100}, {"pushNotifications", 0}, {"sound", 100}}}));
  LaunchToMenu();
  Tap({"Settings", "HapticsOff"});
  EXPECT_TRUE(CanTap("RemindersOff"));

  // Quitting closes the screen too.
  LaunchToMenu();
  EXPECT_TRUE(ProfileMgr::Instance().Vibration());
}

TEST_F(SettingsTest, AChildCanSwitchNeitherRemindersNorSignInOn) {
  // The two switches follow different rules: at 17 in Russia and 12 in Japan reminders are barred
  // but signing in is not, while at 14 in Italy both are barred.
  const struct {
    const char* country;
    int age;
    bool reminders, signIn;
  } cases[] = {{"US", 13, true, true},
               {"US", 12, false, false},
               {"IT", 14, false, false},
               {"RU", 17, false, true},
               {"JP", 12, false, true}};
  LaunchToMenu();
  for (const auto& [country, age, reminders, signIn] : cases) {
    // The country is set before the relaunch that applies it, and the age is given afterwards.
    options.engine.settings["country"] = country;
    LaunchToMenu();
    ProfileMgr::Instance().SetAge(age);
    Tap({"Settings"});
    EXPECT_EQ(CanTap("RemindersOn") || CanTap("RemindersOff"), reminders) << country << age;
    EXPECT_EQ(Find("RemindersOn").IsActive(), reminders) << country << age;
    EXPECT_EQ(CanTap("SignInOn") || CanTap("SignInOff"), signIn) << country << age;
    // Back to an adult's age, so that the next launch does not begin with a child's.
    ProfileMgr::Instance().SetAge(30);
  }
}

TEST_F(SettingsTest, TheSignInSwitchAndItsNoteFollowTheService) {
  constexpr std::string_view kSignedIn = "Signed in: a copy of your career is kept.";
  constexpr std::string_view kSignedOut = "Sign in to keep a copy of your career.";
  LaunchToMenu();
  Tap({"Settings"});
  EXPECT_EQ(Label("ServiceNote"), kSignedIn);
  Tap({"SignInOn"});
  EXPECT_FALSE(CloudSaveLoadSystem::isAuthenticated());
  EXPECT_EQ(Label("ServiceNote"), kSignedOut);
  Tap({"SignInOff"});
  EXPECT_TRUE(CloudSaveLoadSystem::isAuthenticated());
  EXPECT_TRUE(CanTap("SignInOn"));
  EXPECT_EQ(Label("ServiceNote"), kSignedIn);
}

TEST_F(SettingsTest, EveryLabelFollowsAChangeOfLanguage) {
  // A language in which every text begins with a sign of its own.
  WriteResource("Localizations/German.txt",
                ReplaceAll(ReadFile(BakedContent() + "/Resources/Localizations/English.txt"), "=", "=»"));
  LaunchToMenu();
  UnlockVenues(1);
  // The same route is walked before and after the change of language, so labels that were already
  // built in English have to follow as well.
  const std::initializer_list<std::string_view> round = {"Tour", "CV001",     "Home", "Archive",
                                                         "Back", "Rehearsal", "Back"};
  const auto expectTranslated = [] {
    Screens::Current()->ForEach<Text>(
        [](const Text& label) {
          const std::string& text = label.GetText();
          // Text with no letters, such as a number, is the same in both cases and needs no
          // translation.
          if (ToLower(text) == ToUpper(text)) return;
          EXPECT_THAT(text, testing::StartsWith("»"))
              << Screens::Current()->Name() << ": " << label.Object().Name();
        },
        /*activeChildrenOnly=*/true);
  };
  Tap(round);

  Tap({"Settings", "Language", "German"});
  EXPECT_EQ(Label("LanguageName"), "»German");
  expectTranslated();
  Tap({"Language"});
  // The first press closes the list of languages, the second leaves the settings.
  Play("key Escape\nuntil view SETTING 0\nkey Escape\nwait 0.7");
  for (const std::string_view button : round) {
    Tap({button});
    expectTranslated();
  }
}

TEST_F(SettingsTest, EachLinkOpensItsPageAndWhatNamesThePlayerIsNotLogged) {
  LaunchToMenu();
  std::string log;
  Log::AddListener([&log](LogLevel, std::string_view line) { log += line; });
  Tap({"Settings"});
  for (const auto& [link, heading] : {std::pair{"CustomerCare", "Customer care"},
                                      {"Privacy", "Privacy"},
                                      {"Terms", "Terms of use"},
                                      {"Licence", "Licence agreement"}}) {
    Tap({link});
    EXPECT_THAT(FindComponent<WebView>()->Object().Find("Page")->Get<Text>()->GetText(),
                testing::HasSubstr(heading));
    Tap({"OK"});
  }
  EXPECT_FALSE(CanTap("Downloads"));
  // The log may name the site, but not the query that follows it. The absence is checked after
  // quitting, so lines written during the shutdown count too.
  Game::OpenWebView("https://help.example/?player=42");
  Play("wait 0.5");
  EXPECT_THAT(log, testing::HasSubstr("help.example"));
  EXPECT_EQ(QuitAndReadEventsWith("screenTo").size(), 1);
  EXPECT_THAT(log, testing::Not(testing::HasSubstr("player=42")));
}

// As it closes "For parents"; the next press leaves the settings.
TEST_F(SettingsTest, TheBackKeyClosesEachPageAndOnlyThePage) {
  LaunchToMenu();
  Tap({"Settings"});
  for (const std::string_view link : {"CustomerCare", "Privacy", "Terms", "Licence"}) {
    Tap({link});
    Play("key Escape\nwait 0.7");
    EXPECT_EQ(State("popups"), nlohmann::json::array()) << link;
    EXPECT_EQ(State("view"), "SETTING") << link;
    EXPECT_EQ(FindComponent<WebView>(), nullptr) << link;
  }
  Play("key Escape\nuntil view MAIN_MENU 1");
}

TEST_F(SettingsTest, TheCreditsRollUnlessHeldStartOverAndFallSilentOnLeaving) {
  LaunchToMenu();
  Tap({"Settings", "Credits"});
  ScrollView& list = *Find("ScrollList").Get<ScrollView>();
  // A row must fit its box, and its font must have a glyph for all the characters used.
  Screens::Current()->ForEach<Text>([](const Text& row) {
    EXPECT_FALSE(row.Overflows()) << row.Object().Name();
    EXPECT_TRUE(row.GetFont()->MissingFrom(row.GetText()).empty()) << row.Object().Name();
  });
  EXPECT_EQ(list.Value(), 1);
  Play("wait 1.8\ndown 0 0.5 0.5\nwait 1");
  // 60 steps of 0.0001 bring the list from 1 to 0.994. The margin is three steps, so rolling on
  // during the held second would fail here.
  EXPECT_NEAR(list.Value(), 1 - 60 * 0.0001, 0.0003);
  EXPECT_TRUE(SFXManager::Instance()->asMusic->IsPlaying());

  Play("up 0\nwait 0.1");
  // Placed 10 steps from the end, the list reaches 0, rests there for a moment and starts again
  // from the top.
  list.SetValue(0.001f);
  Play("wait 1.5");
  EXPECT_EQ(list.Value(), 0);
  Play("wait 0.5");
  EXPECT_EQ(list.Value(), 1);

  Play("key Escape\nuntil view SETTING 1");
  driver->Frame(0.25);
  EXPECT_FALSE(SFXManager::Instance()->asMusic->IsPlaying());
  // A short visit must not leave behind music that begins once the screen has closed.
  Play("wait 0.5\ntap Credits\nwait 0.5\ntap Back\nwait 2");
  EXPECT_FALSE(SFXManager::Instance()->asMusic->IsPlaying());
}

TEST(CreditRowsTest, HeightsFollowTheLanguagesScript) {
  using enum Language;
  // The row matters as well as the language: Russian at 64 gives 50 in rows 3 and 33 but 49 in row
  // 32. The German and Korean cases come back unchanged.
  const struct {
    Language language;
    int row;
    float laidOut, height;
  } cases[] = {
      {German, 23, 640, 640}, {Thai, 23, 640, 2499},    {Thai, 3, 128, 150},     {Thai, 21, 128, 158},
      {Thai, 3, 1280, 1580},  {Russian, 3, 64, 50},     {Russian, 18, 128, 112}, {Russian, 32, 64, 49},
      {Russian, 33, 64, 50},  {Japanese, 27, 128, 116}, {Korean, 3, 128, 128},
  };
  for (const auto& [language, row, laidOut, height] : cases) {
    EXPECT_FLOAT_EQ(CreditRowHeight(language, row, laidOut), height) << ToInt(language) << " row " << row;
  }
}

}  // namespace
}  // namespace zarvo
