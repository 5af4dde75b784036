/*
 * Checks the reminders that the game schedules, by reading the JSON file they are saved in after
 * real visits to the main menu. The test turns a new career into a finished one in place, returns
 * to the menu so that the goals are scheduled again, and compares the texts with the localized
 * strings for that state.
 */
#include "core/define/Switches.h"
#include "core/text/Localization.h"
#include "platform/device/Device.h"
#include "platform/device/KeyValueStore.h"
#include "platform/outside/DataFolder.h"
#include "support/MenuScreenTest.h"

namespace zarvo {
namespace {

using nlohmann::json;

class ReminderTest : public MenuScreenTest {
 protected:
  json Reminders() const {
    // Writes may still be pending when the menu is reached, and reading before they end could give
    // the earlier schedule.
    DataFolder::WaitForWrites();
    return json::parse(ReadFile(folder / "data/reminders.json")).at("reminders");
  }

  // Seconds from now until the reminder shows.
  static long long SecondsAhead(const json& reminder) {
    return reminder.at("fireTime").get<long long>() - Device::Now().time_since_epoch().count();
  }

  static std::string Say(std::string_view key) {
    return std::string(Localization::Instance().GetString(key));
  }
};

TEST_F(ReminderTest, EachMenuVisitSchedulesTheThreeGoalsAfreshAndAFinishedGoalIsSaidToBe) {
  constexpr long long kDay = 24 * 60 * 60;
  constexpr long long kSlack = 60;
  LaunchToMenu();
  json reminders = Reminders();
  ASSERT_EQ(reminders.size(), 3u);
  const int days[] = {1, 3, 6};
  // The strings are numbered from 1 and the stored ids from 0: reminder 0 pairs STR_PN1_HEADER
  // with NotifyID0.
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(SecondsAhead(reminders[i]), days[i] * kDay, kSlack) << i;
    EXPECT_EQ(reminders[i].at("title"), Say(fmt::format("STR_PN{}_HEADER", i + 1)));
    EXPECT_EQ(KeyValueStore::GetInt(fmt::format("NotifyID{}", i)), reminders[i].at("id"));
  }
  // A new career has played no venue but the first, and owns only some outfits.
  const std::string firstTour = Say(Database::GetConcertVenues().front().tour);
  EXPECT_EQ(reminders[0].at("text"), ReplaceAll(Say("STR_PN1"), "%s", firstTour));
  EXPECT_FALSE(Contains(reminders[1].at("text").get<std::string>(), "%d1"));
  EXPECT_NE(reminders[1].at("text"), Say("STR_COMPLETED_PN2"));

  UnlockVenues(static_cast<int>(Database::GetConcertVenues().size()));
  for (std::size_t member = 0; member < Define::kMemberCount; ++member) {
    for (Costume& outfit : Database::GetCostumeChar(static_cast<Define::COSTUME_CHAR>(member)).costumes)
      if (!Define::IsOwned(outfit.status)) outfit.status = Define::ITEM_STATUS::UNLOCK;
  }
  // Leaving Settings is a new menu visit; the count staying at 3 shows that the old reminders were
  // replaced, not added to.
  Tap({"Settings", "Back"});
  reminders = Reminders();
  ASSERT_EQ(reminders.size(), 3u);
  EXPECT_EQ(reminders[0].at("text"), Say("STR_COMPLETED_PN1"));
  EXPECT_EQ(reminders[1].at("text"), Say("STR_COMPLETED_PN2"));

  // The debug menu's reminder comes with a day counted as ten seconds, and says what the real one says.
  Define::ENABLE_CHEAT() = true;
  Game::Instance().RegisterPN(2);
  Define::ENABLE_CHEAT() = false;
  reminders = Reminders();
  ASSERT_EQ(reminders.size(), 4u);
  // The third goal is 6 days ahead, so 6 * 10 = 60 seconds; the reminder is added after the three
  // scheduled ones.
  EXPECT_NEAR(SecondsAhead(reminders[3]), 60, 1);
  EXPECT_EQ(reminders[3].at("title"), reminders[2].at("title"));
  EXPECT_EQ(reminders[3].at("text"), reminders[2].at("text"));
}

}  // namespace
}  // namespace zarvo
