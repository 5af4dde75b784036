/*
 * Tests the game's central state without the menus: the age rules by country, the chosen song, the
 * timers for the SDK and adverts, the rating prompt, the volumes and the touch blocker. A fixture
 * relaunches the engine with one setting and rebuilds the profile, database and a small scene, so
 * cases can differ by country or connection. Timers are driven by passing seconds or fixed steps,
 * not by waiting.
 */
#include "app/GameComponents.h"
#include "app/GameProfileHost.h"
#include "core/catalogue/Database.h"
#include "core/profile/ProfileMgr.h"
#include "core/text/Localization.h"
#include "flow/state/Game.h"
#include "flow/state/RatingDate.h"
#include "flow/tutorial/TutorialManager.h"
#include "performance/chart/GameData.h"
#include "platform/audio/Mixer.h"
#include "platform/base/Error.h"
#include "platform/device/Device.h"
#include "platform/ui/screens/Popups.h"
#include "support/EngineTest.h"

namespace zarvo {
namespace {

using namespace Define;
using namespace std::chrono_literals;

TEST(KidRules, DependOnAgeAndCountry) {
  // The rules that apply: COPPA, OFT, GDPR, the rest of the World, Russia's, and that the age is not Stored.
  const std::tuple<const char*, int, const char*> cases[] = {
      {"US", -1, "CS"},  {"US", 12, "CS"}, {"US", 13, ""},   {"AU", 12, "OS"}, {"AU", 13, ""},
      {"CX", 12, "OWS"}, {"CX", 15, "O"},  {"DE", 15, "GS"}, {"DE", 16, ""},   {"KY", 15, "GS"},
      {"EU", 14, "S"},   {"RU", 12, "WR"}, {"RU", 17, "R"},  {"RU", 18, ""},   {"JP", 12, "W"},
      {"", 12, "W"},     {"", 13, ""},
  };
  // The ages sit on either side of the limits: 12 and 13 in the US, 15 and 16 in Germany, 17 and
  // 18 in Russia. An age of -1 is treated like a child's.
  for (const auto& [country, age, expected] : cases) {
    const KidRules rules(country);
    const bool applies[] = {rules.IsApplyKidRuleCOPPA_CCPA(age), rules.IsApplyKidRuleOFT(age),
                            rules.IsApplyKidRuleGDPR(age),       rules.IsApplyKidRule_RotW(age),
                            rules.IsApplyKidRuleRussian(age),    rules.CheckCOPPA(age)};
    std::string letters;
    // A bool serves as the repeat count, 0 or 1, so a letter is added just when its rule applies.
    // The order of the array must match "COGWRS"; G and S applying gives "GS".
    for (int i = 0; i < 6; ++i) letters.append(applies[i], "COGWRS"[i]);
    EXPECT_EQ(letters, expected) << country << " " << age;
    // Russia's rule is left out here but included in the next check: at 17 there, no general kid
    // rule applies, yet the user still counts as underage. S affects neither.
    EXPECT_EQ(rules.IsApplyKidRule(age), letters.find_first_of("COGW") != letters.npos);
    EXPECT_EQ(rules.IsNotUnderageUser(age), letters.find_first_of("COGWR") == letters.npos);
  }
}

class GameStateTest : public EngineTest {
 protected:
  static Game& TheGame() { return Game::Instance(); }
  static ProfileMgr& Profile() { return ProfileMgr::Instance(); }

  // The order matters: settings go in before the relaunch, component types before the scene that
  // names them, and the profile's host before the profile is initialised. The given setting
  // replaces the whole set, so passing another one leaves the country unset.
  void Start(std::string setting = "country", std::string value = "US") {
    options.settings = {{setting, value}};
    Relaunch();
    AddGameComponents(Global<ComponentTypes>());
    ProfileHost::Plug(std::make_unique<GameProfileHost>());
    LoadScene(
        R"({"Game": {"disableTouch": "DisableTouch"},
            "children": [{"include": "Systems/DisableTouch"}, {"include": "Systems/Services"}]})");
    Localization::Instance().Init();
    Database::LoadData();
    Profile().Init();
    Step();
  }

  // Raises the flag anew and hides the popup again, so repeated calls differ only by the tutorial,
  // age, date and counter that a test has arranged.
  bool RatingOpens() {
    WriteResource("Popups/PopupRating.json", R"({"Popup": {}})");
    TheGame().isCheckShowRatingPopup = true;
    TheGame().OpenPopupRating();
    const bool opened = Popups::AnyVisible();
    Popups::Hide(POPUP_RATING);
    return opened;
  }
};

TEST_F(GameStateTest, TheChosenDifficultyBecomesTheCurrentSong) {
  Start();
  EXPECT_EQ(TheGame().GetTextSongName(), "");
  TheGame().SetStadiumIndex(0);
  // EASY is passed here, yet the text below reads Medium: the mode shown follows the chosen
  // difficulty, not this argument.
  TheGame().SetSelectedSongDifficultyInfo("SD005", 1, GAME_MODE::EASY);
  TheGame().SetGameInfo();
  EXPECT_EQ(TheGame().VenueID(), "CV001");
  EXPECT_EQ(TheGame().GetTextSongName() + " - " + TheGame().GetTextGameMode(),
            "Rust on the Radiator - Medium");
  EXPECT_EQ(GameData::GetInfo()->difficultFile, "RUST_Medium");
  EXPECT_EQ(GameData::GetInfo()->audios.at(2), "RUST_VOCAL");

  TheGame().LoadNextGameData(3, /*isLoadSong=*/true);
  EXPECT_EQ(GameData::GetSongInfo(), "STR_FUSE");
  EXPECT_EQ(TheGame().GetGameMode(), GAME_MODE::HARD);
  EXPECT_GT(GameData::GetLastBeatTime(), 100);

  // Selecting an unknown ID does not throw and leaves the index at 3; the error comes when the
  // information is applied.
  TheGame().SetSelectedSongDifficultyInfo("SD999", 0, GAME_MODE::EASY);
  EXPECT_EQ(TheGame().GetSongDifficultyIndex(), 3);
  EXPECT_THROW(TheGame().SetGameInfo(), ContentError);
}

TEST_F(GameStateTest, TheSdkIsRetriedOnlyOnlineAndAfterTheAgeGate) {
  Start();
  EXPECT_FALSE(TheGame().StepSdkRetry(60));
  Profile().IsAgreed() = true;
  // 9 + 1 makes the ten seconds between tries, and the second round shows that the count starts
  // over. The 60 seconds before consent did not count, or the first 9 would have been enough.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_FALSE(TheGame().StepSdkRetry(9));
    EXPECT_TRUE(TheGame().StepSdkRetry(1));
  }
  Start("online", "false");
  Profile().IsAgreed() = true;
  EXPECT_FALSE(TheGame().StepSdkRetry(60));
}

TEST_F(GameStateTest, AdvertsAreTenMinutesApart) {
  Start();
  EXPECT_TRUE(TheGame().CanShowAds());
  TheGame().ResetShowAdsTimer();
  // 599 * 4 steps of 0.25 are 599 seconds; four more make exactly 600.
  Step(599 * 4, 0.25);
  EXPECT_FALSE(TheGame().CanShowAds());
  Step(4, 0.25);
  EXPECT_TRUE(TheGame().CanShowAds());
}

TEST_F(GameStateTest, TheRatingIsAskedOfAdultsTwiceAndThreeDaysApart) {
  Start("country", "IT");
  auto& tutorial = SceneObject::Create("Tutorial").AddComponent<TutorialManager>();
  tutorial.SetEnabled(false);
  tutorial.tutorial = TUTORIAL::STUDIO_FREE;
  Profile().SetAge(16);
  EXPECT_FALSE(RatingOpens());
  tutorial.tutorial = TUTORIAL::DONE;
  Profile().SetAge(15);
  // An age of 15 falls under the Italian rule, so it is not stored and reads as 0.
  EXPECT_EQ(Profile().Age(), 0);
  EXPECT_FALSE(RatingOpens());
  Profile().SetAge(16);
  EXPECT_TRUE(RatingOpens());
  EXPECT_EQ(ParseRatingDate(Profile().DatePopupRating()), Device::Now());

  // One date is an hour short of three days; the rest are empty, in another format, on a day that
  // does not exist, or cut short. A date that cannot be read keeps the prompt shut.
  for (const std::string& date :
       {FormatRatingDate(Device::Now() - 71h), std::string(), std::string("01/02/2003 04:05:06"),
        std::string("2003-02-30T00:00:00Z"), std::string("2003-02-03T00:00")}) {
    Profile().DatePopupRating() = date;
    EXPECT_FALSE(RatingOpens()) << date;
  }
  // At 72 hours the second prompt opens. The third does not, although its date is just as old,
  // because two is the limit.
  for (const bool opens : {true, false}) {
    Profile().DatePopupRating() = FormatRatingDate(Device::Now() - 72h);
    EXPECT_EQ(RatingOpens(), opens);
  }
}

TEST_F(GameStateTest, VolumesFollowTheCurveOfTheSettings) {
  Start();
  Profile().MusicVolume() = 0.5f;
  Profile().SoundEffects() = 0;
  TheGame().InitSoundSetting();
  EXPECT_NEAR(Mixer::Volume("MasterVolume"), -6.02, 0.01);
  // Zero has no logarithm, so it maps to the floor of -80 decibels.
  EXPECT_EQ(Mixer::Volume("MasterSfxVolume"), -80);
}

TEST_F(GameStateTest, TheBlockerShowsItsIconFromTheFirstTimeThatItIsAskedFor) {
  Start();
  const SceneObject& icon = *WorldRoot().Find("LoadingIcon");
  // The icon is asked for on the first call after loading; the second call must hide it while
  // touch stays blocked.
  for (const bool withIcon : {true, false}) {
    TheGame().DisableTouch(withIcon);
    Step();
    EXPECT_TRUE(TheGame().IsDisablingTouch());
    EXPECT_EQ(icon.IsActive(), withIcon);
  }
  TheGame().EnableTouch();
  EXPECT_FALSE(TheGame().IsDisablingTouch());
}

}  // namespace
}  // namespace zarvo
