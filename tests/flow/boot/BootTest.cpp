/*
 * Checks the way from launch to the main menu: whether an update is forced, the age gate, the
 * notices, attribution and the choice between two careers. MustUpdate is tested alone with version
 * strings. The other tests type and tap through a launched game, some with AnswerAgeGate as the
 * shortcut past the first screens, and some launch again to see what was stored.
 */
#include "core/text/Localization.h"
#include "flow/boot/ForcedUpdate.h"
#include "support/MenuScreenTest.h"

namespace zarvo {
namespace {

TEST(ForcedUpdateTest, TheGameUpdatesWhenItIsOlderThanTheNewerOfBothMinimumsNumberByNumber) {
  // Parts compare as numbers, so 1.9.9 is older than 1.10, and a part left out counts as 0, so 1.2
  // equals 1.2.0. Either minimum is enough: 1.2.5 passes 1.2.0 but not 1.3. Leading zeros and
  // surrounding blanks do not matter.
  const struct {
    std::string_view app, minimum, android;
    bool mustUpdate;
  } kCases[] = {
      {"1.0.0", "1.1", "1.1", true},      {"1.2.5", "1.2.0", "1.3", true},  {"1.11", "1.10.0", "2.0", true},
      {"1.9.9", "1.10", "1.0", true},     {"1.9.5", "1.9", "1.10.0", true}, {"1.0.0", "1.0.1", "1.0.0", true},
      {"1.0.0", "0.0.0", "1.2.0", true},  {"1.0.0", "1.0.0.1", "0", true},  {"2.0.0", "1.10.0", "1.9", false},
      {"1.0.0", "1.0.0", "1.0.0", false}, {"1.2", "1.2.0", "1.0.0", false}, {"1.2.0", "1.2", "1.2", false},
      {"1.010", "1.9", "01.0", false},    {" 1.0 ", "1.0", "1.0\r", false},
  };
  for (const auto& [app, minimum, android, mustUpdate] : kCases) {
    EXPECT_EQ(MustUpdate(app, minimum, android), mustUpdate) << app << ", " << minimum << ", " << android;
  }
}

TEST(ForcedUpdateTest, NumbersBeyondAnyIntegerTypeStillCompare) {
  EXPECT_TRUE(MustUpdate("1.0.0", "99999999999999999999999", "1.0"));
  // The app's last part is 2 to the 64th, which a 64-bit integer cannot hold, and it differs from
  // the minimum by one, so rounding to a double would lose the difference too.
  EXPECT_TRUE(MustUpdate("1.18446744073709551616", "1.18446744073709551617", "0"));
  EXPECT_FALSE(MustUpdate("1.18446744073709551617", "1.018446744073709551617", "0"));
  EXPECT_FALSE(MustUpdate("100000000000000000000000", "99999999999999999999999", "1"));
}

TEST(ForcedUpdateTest, AMissingOrMalformedVersionForcesNothing) {
  // One unreadable version is enough to force nothing, though the other two would demand an
  // update.
  for (const std::string_view bad : {"", "soon", "9.x", "9..0", ".9", "9.", "-9", "+9", "9 .0", "9.0-beta"}) {
    EXPECT_FALSE(MustUpdate("1.0.0", bad, "9.0")) << bad;
    EXPECT_FALSE(MustUpdate("1.0.0", "9.0", bad)) << bad;
    EXPECT_FALSE(MustUpdate(bad, "9.0", "9.0")) << bad;
  }
}

class BootTest : public MenuScreenTest {
 protected:
  void AnswerAgeGate(int age) {
    Launch();
    // With the tutorial done, the boot goes on to MAIN_MENU, which the callers wait for.
    StoreProfilePastTutorial();
    Play(fmt::format("until view AGE_GATE 1\ntype {}\ntap Agree", age));
    // An age of 10 brings this further step, while 30 goes straight on.
    if (CanTap("AcceptAndPlay")) Play("tap AcceptAndPlay");
  }

  std::ptrdiff_t AttributionEvents() const {
    const std::filesystem::path log = folder / "data/attribution.log";
    return std::filesystem::exists(log) ? std::ranges::count(ReadFile(log), '\n') : 0;
  }
};

// The field is the screen's only one, so keys go into it without a tap, also after a tap elsewhere.
TEST_F(BootTest, TheAgeIsTypedWithoutATapAndTheRequestGoesOnceThereIsOne) {
  Launch();
  Play("until view AGE_GATE 1\ntap Agree\nwait 0.5");
  EXPECT_TRUE(Find("STR_AGE_REQUEST").IsActive());
  Play("type 0\nwait 0.1");
  EXPECT_TRUE(Find("STR_AGE_REQUEST").IsActive());
  Play("key Backspace\ntype 30\nwait 0.1");
  EXPECT_EQ(Label("Age/Typed"), "30");
  EXPECT_FALSE(Find("STR_AGE_REQUEST").IsActive());
  Play("tap Agree\nuntil view INIT 1");
  EXPECT_EQ(ProfileMgr::Instance().Age(), 30);
}

// Once a child's age is agreed to, the field that holds it takes no more keys.
TEST_F(BootTest, AChildsAgreedAgeCannotBeTypedOver) {
  Launch();
  Play("until view AGE_GATE 1\ntype 10\ntap Agree\ntype 0\nkey Backspace\nkey Backspace\nwait 0.1");
  EXPECT_EQ(Label("Age/Typed"), "10");
  Play("tap AcceptAndPlay\nuntil view INIT 1");
  EXPECT_EQ(ProfileMgr::Instance().Age(), 0);
}

TEST_F(BootTest, AnAdultsAttributionIsSentOnceAndWaitsForTheNetwork) {
  // Offline the event stays unsent; the first launch with a network sends it and the second must
  // not send it again.
  options.engine.settings["online"] = "false";
  AnswerAgeGate(30);
  Play("until view MAIN_MENU 10");
  EXPECT_EQ(AttributionEvents(), 0);

  options.engine.settings["online"] = "true";
  LaunchToMenu();
  LaunchToMenu();
  EXPECT_EQ(AttributionEvents(), 1);
  EXPECT_EQ(ProfileMgr::Instance().Age(), 30);
  EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(BootTest, AChildsAgeIsNeitherStoredNorSentAndNothingIsAttributed) {
  AnswerAgeGate(10);
  Play("until view MAIN_MENU 10");
  EXPECT_EQ(ProfileMgr::Instance().Age(), 0);
  EXPECT_EQ(AttributionEvents(), 0);
  const auto events = QuitAndReadEventsWith("userAge");
  // The event is still sent for a child, but with 0 in place of the age.
  ASSERT_EQ(events.size(), 1);
  EXPECT_EQ(events[0]["userAge"], 0);
}

TEST_F(BootTest, TheNoticeInItalyIsADisclaimerOnceAndThenLeadsBackToTheSettings) {
  options.engine.settings["country"] = "IT";
  AnswerAgeGate(14);
  EXPECT_EQ(Label("Message"), Localization::Instance().GetString("STR_GOOGLE_DISCLAIMER_ITALY"));
  EXPECT_TRUE(Find("STR_DISCLAIMER_TITLE").IsActive());
  Play("tap OK\nuntil view MAIN_MENU 10\nwait 1\ntap Settings");

  // The same view opened from the settings has another text and no disclaimer title, and its OK
  // leads back there.
  Screens::Send("open_parent_info");
  Play("until view PARENTAL_INFO 1");
  EXPECT_EQ(Label("Message"), Localization::Instance().GetString("STR_PARENTAL_ANDROID_ITALY"));
  EXPECT_FALSE(Find("STR_DISCLAIMER_TITLE").IsActive());
  Play("tap OK\nuntil view SETTING 1");
}

TEST_F(BootTest, ANewDeviceWaitsForTheChoiceOfTheCloudsCareer) {
  std::filesystem::create_directory(folder / "cloud");
  options.engine.settings["cloud_dir"] = folder / "cloud";
  LaunchToMenu();
  ProfileMgr::Instance().Coin() = 777;
  ProfileMgr::Instance().SyncCloudProfile();
  Play("wait 1");

  // A fresh data folder makes this a second device, while the cloud folder stays shared.
  options.engine.dataFolder = folder / "other device";
  Launch();
  Play("until view AGE_GATE 1\ntype 30\ntap Agree");
  // The limit of 0 demands that INIT is still the view after 10 s, so the boot must not go on
  // without an answer.
  Play("until popups PopupSaveConflict 10\nwait 10\nuntil view INIT 0");
  Play("tap Cloud\ntap Confirm\nwait 0.5");
  Play("until view MAIN_MENU 5");
  EXPECT_EQ(Label("Coins/Amount"), "777");
}

}  // namespace
}  // namespace zarvo
