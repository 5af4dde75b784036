/*
 * Drives the main menu with scripted taps and waits and checks what it shows after the profile and
 * database change underneath it. The tests launch to the menu, alter state directly, then leave
 * for the tour and return, because the year and the new badges are compared once the menu has been
 * entered again. Other cases press the back key, tap a band member in the 3D studio, or relaunch
 * with a setting that brings in the cheat panel.
 */
#include "career/outfits/CostumeManager.h"
#include "core/Define.h"
#include "core/profile/ProfileMgr.h"
#include "flow/tutorial/TutorialManager.h"
#include "platform/device/Application.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"
#include "support/MenuScreenTest.h"

namespace zarvo {
namespace {

using Define::NEW_STATUS;

class MainMenuTest : public MenuScreenTest {
 protected:
  void LeaveAndComeBack() { Play("tap Tour\nwait 0.7\ntap Back\nuntil view MAIN_MENU 0"); }
  static bool IsMarked(const std::string& button) { return Find(button + "/NewBadge").IsActive(); }
};

TEST_F(MainMenuTest, TheYearTurnsOverAfterAVenueIsUnlocked) {
  LaunchToMenu();
  EXPECT_EQ(Label("YearNumber"), "1994");
  UnlockVenues(2);
  LeaveAndComeBack();
  // Read straight after the return, the label still has the old year; two seconds later it has
  // moved on by the two unlocked venues, 1994 + 2 = 1996.
  EXPECT_EQ(Label("YearNumber"), "1994");
  Play("wait 2");
  EXPECT_EQ(Label("YearNumber"), "1996");
}

TEST_F(MainMenuTest, MarksShowWhatIsNewUntilItIsSeen) {
  LaunchToMenu();
  for (const char* button : {"Archive", "Band", "Achievements"}) EXPECT_FALSE(IsMarked(button)) << button;
  EXPECT_FALSE(IsMarked("Rehearsal"));

  ProfileMgr::Instance().EnterRehearsal() = false;
  GiveDisc("SD002", Define::DISC_TYPE::GOLD);
  CostumeItem& piece = *Database::GetCostumeItem("TT_Store");
  piece.status = Define::ITEM_STATUS::UNLOCK;
  UnlockVenues(2);
  LeaveAndComeBack();
  for (const char* button : {"Archive", "Band", "Achievements", "Rehearsal"})
    EXPECT_TRUE(IsMarked(button)) << button;
  EXPECT_EQ(Database::GetArchiveFact("ARF001")->newStatus, NEW_STATUS::NONE);
  EXPECT_EQ(Database::GetArchiveFact("ARF002")->newStatus, NEW_STATUS::NEW);
  EXPECT_EQ(piece.newStatus, NEW_STATUS::NEW);

  Database::GetArchiveFact("ARF002")->newStatus = piece.newStatus = NEW_STATUS::DONE;
  // The badges go by separate records, so these are cleared one by one. Rehearsal is absent from
  // the last loop because its flag is still false.
  Database::GetListAchievement()[0].isClaimed[0] = true;
  Play("wait 1");
  LeaveAndComeBack();
  for (const char* button : {"Archive", "Band", "Achievements"}) EXPECT_FALSE(IsMarked(button)) << button;
}

TEST_F(MainMenuTest, ATapOnAMemberChoosesHimUnlessAPopupIsInTheWay) {
  LaunchToMenu();
  Play("wait 10");
  int opened = 0;
  Global<Screens>().sent.Add(Game::Instance(),
                             [&opened](std::string_view event) { opened += event == "open_customization"; });
  const Vec3 chest = Scenes::Find("Studio_New")->Find("Ulvo")->Position() + Vec3(0, 1.2f, 0);
  // The script takes positions as fractions of the screen, so the projected pixel is divided by
  // the screen size.
  const Vec2 spot = Vec2(Camera::Main()->WorldToScreenPoint(chest)) / Screen::Size();
  const std::string tapUlvo = fmt::format("down 0 {} {}\nwait 0.05\nup 0\nwait 0.05", spot.x, spot.y);

  // Neither press may count: the first lands away from the member, the second on him while the
  // popup is up. Tapping No clears the way.
  Play("down 0 0.5 0.98\nwait 0.05\nup 0\nkey Escape\nwait 0.5\n" + tapUlvo + "\ntap No\nwait 0.5");
  EXPECT_EQ(opened, 0);
  Play(tapUlvo);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(CostumeManager::Instance().CharIndex(), Define::COSTUME_CHAR::ULVO);
}

TEST_F(MainMenuTest, TheBackKeyAsksBeforeItQuits) {
  LaunchToMenu();
  TutorialManager::Instance()->tutorial = Define::TUTORIAL::STUDIO_TAP_PLAY;
  Play("key Escape\nuntil popups PopupCannotBack 0\nwait 3");
  TutorialManager::Instance()->tutorial = Define::TUTORIAL::DONE;
  Play("key Escape\nwait 0.5");
  EXPECT_FALSE(Application::IsQuitting());
  Play("tap Yes");
  EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(MainMenuTest, TheDebugMenuIsThereOnlyWithItsSwitch) {
  LaunchToMenu();
  EXPECT_FALSE(CanTap("Cheat"));

  options.engine.settings["cheats"] = "true";
  LaunchToMenu();
  // Cheat is a toggle: two taps leave the panel shut, which is why AddCoins cannot be tapped next.
  Tap({"Cheat", "Cheat"});
  EXPECT_FALSE(CanTap("AddCoins"));
  // Coins stop at 0: 200 + 1000 - 1000 - 1000 + 1000.
  Tap({"Cheat", "AddCoins", "SubtractCoins", "SubtractCoins", "AddCoins", "UnlockAll", "DebugInfo"});
  EXPECT_EQ(Label("DebugInfo/Label"), "Hide debug info");
  EXPECT_TRUE(Database::VenuesIsUnlocked(9));
  Tap({"Back"});
  EXPECT_EQ(Label("Coins/Amount"), "1000");

  StartSong(*driver, "SD001");
  // Three taps on Cheat open, close and reopen the panel, leaving Autoplay within reach.
  Tap({"Pause", "Cheat", "Cheat", "Cheat", "Autoplay", "Back", "Resume"});
  Play("until songTime 20\nuntil misses 0 0");
}

}  // namespace
}  // namespace zarvo
