#include <set>

#include "career/CareerScreensTest.h"
#include "platform/engine/Random.h"

namespace zarvo {
namespace {

using Define::COSTUME_CHAR;
using Define::ITEM_STATUS;

constexpr int kTaps = 3000;

class RandomTapsTest : public CareerScreensTest {
 protected:
  // The ids of all that is owned.
  static std::set<std::string> Owned() {
    std::set<std::string> ids;
    const auto add = [&ids](const auto& items) {
      for (const Item* item : items) {
        if (Define::IsOwned(item->status)) ids.insert(item->ID);
      }
    };
    add(Database::GetCatalogue().AllOutfits());
    add(Database::GetCatalogue().AllPieces());
    add(Database::GetCatalogue().AllMoves());
    return ids;
  }

  // The rewards claimed, less the prices of all that is owned.
  static int Balance() {
    int coins = 0;
    for (const AchievementItemInfo& info : Database::GetListAchievement()) {
      for (std::size_t tier = 0; tier < info.isClaimed.size(); ++tier)
        coins += info.isClaimed[tier] ? info.RewardCoins[tier] : 0;
    }
    for (const Item* outfit : Database::GetCatalogue().AllOutfits())
      coins -= Define::IsOwned(outfit->status) ? outfit->price : 0;
    for (const Item* move : Database::GetCatalogue().AllMoves())
      coins -= Define::IsOwned(move->status) ? move->price : 0;
    return coins;
  }

  // The ids of those that are worn or chosen, run together.
  static std::string InUse(const auto& items) {
    std::string ids;
    for (const Item& item : items) ids += item.status == ITEM_STATUS::DEFAULT ? item.ID : "";
    return ids;
  }

  static void ExpectOneOfEachInUse(COSTUME_CHAR member) {
    ProfileMgr& profile = ProfileMgr::Instance();
    const std::string& outfitID = profile.GetArrCostumeID()[Index(member)];
    EXPECT_EQ(InUse(Database::GetCostumeChar(member).costumes), outfitID);
    EXPECT_EQ(InUse(Database::GetSpecialMoveChar(member).specialMoveItems),
              profile.GetArrSpecialMoveID()[Index(member)]);
    for (std::size_t slot = 0; slot < Define::kPieceCount; ++slot) {
      EXPECT_EQ(InUse(Database::GetCostumeItemChar(member).costumeItemsTypes[slot].costumeItems),
                Database::GetCostume(outfitID)->costumeItemIDs[slot]);
    }
  }

  // A line for drive. Buying is made likely, and the rest of the game is kept out of.
  std::string NextLine() {
    if (State("view") == "MAIN_MENU") return random.Value() < 0.8f ? "tap Band" : "tap Achievements";
    const auto buttons = State("buttons").get<std::vector<std::string>>();
    if (buttons.empty() || random.Value() < 0.02f) return "key Escape";
    return "tap " +
           (std::ranges::count(buttons, "Buy") > 0 && random.Value() < 0.3f ? "Buy" : random.Pick(buttons));
  }

  Random random{8};
};

TEST_F(RandomTapsTest, KeepTheCoinsAndTheWardrobeInOrder) {
  UnlockVenues(8);
  int earned = Coins() - Balance();
  std::set<std::string> owned = Owned();
  const std::size_t ownedAtFirst = owned.size();
  std::set<std::string> views;

  for (int tap = 0; tap < kTaps && !HasFailure(); ++tap) {
    if (tap % 100 == 0) {
      earned += 150;
      Coins() += 150;
    }
    const std::string line = NextLine();
    SCOPED_TRACE(std::to_string(tap) + ": " + line);
    Play(line);
    // Most taps come before the screen has settled, but the main menu must have its buttons in place.
    driver->Frame(State("view") == "MAIN_MENU" ? 0 : random.Pick(std::array{0.0, 0.05, 0.3}));
    if (State("view") == "MAIN_MENU") driver->Wait(0.6);
    views.insert(State("view").get<std::string>());

    EXPECT_GE(Coins(), 0);
    EXPECT_EQ(Coins(), earned + Balance());
    for (int member = 0; member < ToInt(COSTUME_CHAR::COUNT); ++member)
      ExpectOneOfEachInUse(static_cast<COSTUME_CHAR>(member));
    const std::set<std::string> before = std::exchange(owned, Owned());
    EXPECT_TRUE(std::ranges::includes(owned, before));
  }
  EXPECT_EQ(views, (std::set<std::string>{"ACHIVEMENT", "COSTUME", "CUSTOMIZATION", "MAIN_MENU"}));
  EXPECT_GT(owned.size(), ownedAtFirst + 50) << "the run bought too little to tell";

  // Each change was saved when it was made.
  LaunchToMenu();
  EXPECT_EQ(Owned(), owned);
  for (int member = 0; member < ToInt(COSTUME_CHAR::COUNT); ++member)
    ExpectOneOfEachInUse(static_cast<COSTUME_CHAR>(member));
}

}  // namespace
}  // namespace zarvo
