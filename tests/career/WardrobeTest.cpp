/*
 * Taps through the outfit and customization screens and compares three things: what the catalogue
 * says is owned and worn, what the model in the fitting room has on, and what is saved or
 * reported. A preview changes the model alone, so many tests check the model and the catalogue
 * side by side. The last test takes the purchases through a restart and onto the stage.
 */
#include <set>

#include "career/CareerScreensTest.h"
#include "career/customization/ViewCustomization.h"
#include "career/wardrobe/FittingRoom.h"
#include "career/wardrobe/SpecialMoveControl.h"
#include "career/wardrobe/ViewCostume.h"
#include "core/profile/ProfileMgr.h"
#include "flow/tutorial/TutorialManager.h"
#include "platform/anim/Animator.h"
#include "platform/device/KeyValueStore.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/ui/graphics/Image.h"
#include "services/telemetry/PavixModule.h"
#include "stage/band/CharactersController.h"
#include "stage/moves/SpecialMoveTimeline.h"

namespace zarvo {
namespace {

using Define::COSTUME_CHAR;
using enum Define::ITEM_STATUS;

class WardrobeTest : public CareerScreensTest {
 protected:
  static Define::ITEM_STATUS StatusOf(std::string_view piece) {
    return Database::GetCostumeItem(piece)->status;
  }
  // A reference into the catalogue itself, so a test can also set up an outfit's status through
  // it.
  static Costume& Outfit(int index) { return *Database::GetCostume(COSTUME_CHAR::TAVO, index); }
  static float CameraSize() { return InRoom("Camera").Get<Camera>()->orthographicSize; }
  static bool Wears(const SceneObject& part, const std::string& piece) {
    return part.Get<MeshRenderer>()->material == Resources::Load<Material>("Band/Wardrobe/" + piece);
  }
  // Looks at the model and not at the profile, so a top that is only previewed counts as well.
  static bool ModelWears(const std::string& top) { return Wears(InRoom("Tavo/Body"), top); }
  static bool IsPlaying(const PlayableDirector* director, const std::string& move) {
    // The director may be null when no move is shown, and one that has stopped does not count even
    // if it still holds the timeline.
    return director && director->IsLive() &&
           director->Timeline() == Resources::Load<TimelineAsset>("SpecialMoves/" + move);
  }
};

TEST_F(WardrobeTest, EachOutfitOffersOneActionAndTheArrowsStopAtTheEnds) {
  EXPECT_FALSE(FindComponent<FittingRoom>()) << "it is loaded on first use";
  // Lists the visible buttons in a fixed order, each followed by a space. Buy is marked when it is
  // shown but cannot be tapped, as with an outfit that costs too much.
  const auto actions = [this] {
    std::string shown;
    for (const std::string name : {"Previous", "Next", "Edit", "Wear", "Buy", "VenueLock"}) {
      if (Find(name).IsActive()) shown += name + (name == "Buy" && !CanTap(name) ? "(off) " : " ");
    }
    return shown;
  };
  Outfit(1).status = static_cast<Define::ITEM_STATUS>(1);
  // Exactly the price of the third outfit, so its Buy must work with nothing to spare, while the
  // dearer fourth shows it switched off.
  Coins() = Outfit(2).price;
  Tap({"Band"});
  for (const char* expected :
       {"Next Edit ", "Previous Next Wear ", "Previous Next Buy ", "Previous Next Buy(off) "}) {
    EXPECT_EQ(actions(), expected);
    Tap({"Next"});
  }
  while (CanTap("Next")) Tap({"Next"});
  // The last outfit belongs to a tour beyond the three that are unlocked, so the lock takes the
  // place of Buy.
  EXPECT_EQ(actions(), "Previous VenueLock ");
  EXPECT_EQ(Label("Tour"), "All the Way Home");
  EXPECT_TRUE(ModelWears("TT_Sun"));
  Play("key Escape\nuntil view MAIN_MENU 1");
  EXPECT_FALSE(FittingRoom::Instance().Object().IsActive());
}

TEST_F(WardrobeTest, AConfirmBuysOnceAndOnlyWhatThePlayerMayStillBuy) {
  // Calls OnPurchase directly while the confirm is open, to change the conditions after Buy was
  // tapped. One coin too few and a locked tour must each leave the balance alone; after that, two
  // calls in a row must charge once.
  const auto confirmEveryWay = [this](auto& screen, int price) {
    const int before = Coins();
    Coins() = price - 1;
    screen.OnPurchase();
    EXPECT_EQ(Coins(), price - 1);

    Coins() = before;
    Database::SetUnlockConcertVenuesByIndex(0, false);
    screen.OnPurchase();
    EXPECT_EQ(Coins(), before);

    Database::SetUnlockConcertVenuesByIndex(0, true);
    screen.OnPurchase();
    screen.OnPurchase();
    EXPECT_EQ(Coins(), before - price);
    Play("wait 1");
  };
  Tap({"Band", "Next", "Buy"});
  confirmEveryWay(*FindComponent<ViewCostume>(), 100);
  Tap({"Edit", "TT_Bolt", "Buy"});
  confirmEveryWay(*FindComponent<ViewCustomization>(), 100);
  Tap({"Moves", "TS03", "Buy"});
  confirmEveryWay(*FindComponent<ViewCustomization>(), 150);
  EXPECT_EQ(ProfileMgr::Instance().CostumesUnlocked(), 4 + 3);
  // 1000 less 100 for the outfit, 100 for the top and 150 for the move.
  EXPECT_EQ(Label("Coins/Amount"), "650");
}

TEST_F(WardrobeTest, APieceComesWithItsOutfitButIsWornAlone) {
  // The second tap keeps the preview.
  Tap({"Band", "Edit", "Trousers", "TP_Tartan", "TP_Tartan", "Buy"});
  // The trousers are sold with their whole outfit, so the confirm dresses the model in its top as
  // well. Escape puts the player's own top back.
  EXPECT_TRUE(ModelWears("TT_Bolt"));
  Play("key Escape\nwait 0.6");
  EXPECT_TRUE(ModelWears("TT_Tails"));
  Tap({"Buy", "Confirm"});
  // Only the trousers of the outfit being edited change. The rest of the bought outfit is owned
  // but not put on, and the trousers that were replaced stay owned.
  EXPECT_EQ(Outfit(0).costumeItemIDs, (PieceIds{"TH_Quiff", "TT_Tails", "TP_Tartan", ""}));
  EXPECT_EQ(Outfit(2).status, UNLOCK);
  EXPECT_EQ(StatusOf("TP_Drain"), UNLOCK);
  EXPECT_EQ(StatusOf("TH_Quiff"), DEFAULT);

  // The top came with the trousers and has not been worn yet, which marks its tab as new. Wearing
  // it clears the mark.
  EXPECT_TRUE(Find("Tops/NewBadge").IsActive());
  Tap({"Tops", "TT_Bolt"});
  EXPECT_EQ(Outfit(0).GetBodyID(), "TT_Bolt");
  EXPECT_FALSE(Find("Tops/NewBadge").IsActive());
}

TEST_F(WardrobeTest, ASecondTapTakesTheWornAccessoryOffButOnlyEndsThePreviewOfAnother) {
  // Buys and wears the fourth outfit, which has glasses, then previews a crown that is not owned.
  Tap({"Band", "Next", "Next", "Next", "Buy", "Confirm", "Edit", "Accessories", "TA_KC"});
  EXPECT_FLOAT_EQ(CameraSize(), 1.7f);
  // The crown was only a preview, so the second tap brings back the glasses and changes nothing
  // that is worn.
  Tap({"TA_KC"});
  EXPECT_EQ(Outfit(3).GetAccessoryID(), "TA_Amber");
  EXPECT_TRUE(InRoom("Tavo/Glasses").IsActive());
  EXPECT_FALSE(InRoom("Tavo/CrownQuiff").IsActive());
  EXPECT_FALSE(Find("VenueLock").IsActive());

  // The first tap only picks the worn glasses and the second takes them off. They stay owned, so a
  // single tap afterwards puts them on again without buying.
  Tap({"TA_Amber", "TA_Amber"});
  EXPECT_EQ(Outfit(3).GetAccessoryID(), "");
  EXPECT_EQ(StatusOf("TA_Amber"), UNLOCK);
  Tap({"TA_Amber"});
  EXPECT_EQ(Outfit(3).GetAccessoryID(), "TA_Amber");
}

// A board where nothing is worn or looked at, such as a single accessory for sale, has no name to show.
TEST_F(WardrobeTest, TheNamePlateShowsOnlyWhileSomethingIsChosen) {
  Tap({"Band", "Ulvo", "Edit", "Accessories"});
  EXPECT_FALSE(Find("Footer").IsActive());
  Tap({"UA_Round"});
  EXPECT_TRUE(Find("Footer").IsActive());
  EXPECT_EQ(Label("Name"), FittingRoom::Instance().NameOf("UA_Round"));
  Tap({"UA_Round"});
  EXPECT_FALSE(Find("Footer").IsActive());
  Tap({"Tops"});
  EXPECT_TRUE(Find("Footer").IsActive());
  EXPECT_NE(Label("Name"), "");
}

TEST_F(WardrobeTest, AnotherTabDropsThePreviewAndTwoQuickTabsFillTheBoardOnce) {
  Tap({"Band", "Edit", "TT_Store"});
  EXPECT_TRUE(ModelWears("TT_Store"));
  // Hair is tapped straight after Trousers, before the first change of board has settled. Items of
  // both tabs together would make more than the five counted below.
  Play("tap Trousers\ntap Hair\nwait 0.5");
  EXPECT_TRUE(ModelWears("TT_Tails"));
  EXPECT_EQ(Find("Items").Children().size(), 5u);
  // With the preview gone there is nothing left to buy.
  EXPECT_FALSE(CanTap("Buy"));
}

TEST_F(WardrobeTest, EveryPieceAndMoveCanBeTappedAndHasAnIconAndANameThatFits) {
  std::set<std::string> seen;
  Tap({"Band"});
  for (const std::string member : {"Tavo", "Kelm", "Ulvo", "Doral"}) {
    Tap({member, "Edit"});
    // Kelm has no choice of hair and no accessories, so those two tabs are closed for him and the
    // loop passes them over.
    EXPECT_EQ(CanTap("Hair"), member != "Kelm");
    EXPECT_EQ(CanTap("Accessories"), member != "Kelm");
    for (const std::string_view tab : {"Hair", "Tops", "Trousers", "Accessories", "Moves"}) {
      if (!CanTap(tab)) continue;
      Tap({tab});
      for (const auto& item : Find("Items").Children()) {
        Tap({item->Name()});
        seen.insert(item->Name());
        EXPECT_TRUE(item->Find("Photo")->Get<Image>()->sprite) << item->Name();
        EXPECT_NE(Label("Name"), "") << item->Name();
        EXPECT_FALSE(Find("Name").Get<Text>()->Overflows()) << item->Name();
        // On the Moves tab a tap must also start the move that was tapped, not just name it.
        EXPECT_TRUE(tab != "Moves" || IsPlaying(FittingRoom::Instance().Moves().Playing(), item->Name()))
            << item->Name();
      }
    }
    Tap({"Back"});
  }
  EXPECT_EQ(errors, std::vector<std::string>());
  // The 94 pieces less the one hair behind a closed tab, and 20 moves. A set is counted, so an id
  // met twice would not make up for one that was skipped.
  EXPECT_EQ(seen.size(), 94u - 1 + 20) << "all but the guitarist's only hair";
  for (const Costume* outfit : Database::GetCatalogue().AllOutfits())
    EXPECT_NE(FittingRoom::Instance().NameOf(outfit->ID), "") << outfit->ID;
}

TEST_F(WardrobeTest, ADragTurnsTheModelExceptWhileItShowsAMove) {
  // Drags sideways by a fixed amount and returns where the model faces, in degrees. The arc
  // tangent gives -180 to 180; adding 360 and taking the remainder turns -145 into 215.
  const auto yawAfterDrag = [this] {
    // A tenth of the screen's height.
    Play("down 0 0.75 0.5\nwait 0.1\nmove 0 0.80625 0.5\nwait 0.1\nup 0\nwait 0.1");
    const Vec3 forward = FittingRoom::Instance().Turntable().Forward();
    return std::fmod(glm::degrees(std::atan2(forward.x, forward.z)) + 360, 360);
  };
  Tap({"Band", "Edit"});
  EXPECT_NEAR(yawAfterDrag(), 130, 0.1);
  Tap({"Moves"});
  // The model faces straight ahead for the move, and the drag leaves it there.
  EXPECT_NEAR(yawAfterDrag(), 180, 0.1);
  Tap({"TS11"});
  // This move has an angle of its own, a wider view and a piano, all of which must be gone or
  // unused on the other tabs.
  EXPECT_NEAR(yawAfterDrag(), 215, 0.1);
  EXPECT_FLOAT_EQ(CameraSize(), 2);
  EXPECT_TRUE(InRoom("Piano").IsActive());
  Tap({"Tops"});
  EXPECT_FALSE(InRoom("Piano").IsActive());
  // The same 130 as at first, so neither the angle of the move nor the earlier drag is carried
  // over.
  EXPECT_NEAR(yawAfterDrag(), 130, 0.1);
}

TEST_F(WardrobeTest, AMoveThatCrossesTheStageStaysOnTheTurntableAndLeavesTheMemberIdling) {
  Tap({"Band", "Ulvo", "Edit", "Moves"});
  Play("wait 5");
  // Five seconds into the move the member may sway but not walk off the turntable. Going back must
  // then put the position at exactly zero, with no rest of the interrupted move.
  EXPECT_LT(glm::length(InRoom("Ulvo").LocalPosition()), 0.4f);
  Tap({"Back"});
  EXPECT_EQ(InRoom("Ulvo").LocalPosition(), Vec3());
  // The idles must come in this order, each within 7.1 seconds of the one before.
  for (const char* state : {"Idle", "Idle2", "Idle3"})
    EXPECT_TRUE(
        driver->WaitUntil([state] { return FittingRoom::Instance().Model().CurrentState() == state; }, 7.1))
        << state;
}

TEST_F(WardrobeTest, TheTutorialsPurchaseIsSavedOnlyWithItsNextStep) {
  Tap({"Band", "Next", "Buy"});
  const std::string before = KeyValueStore::GetString(Define::KEY_PROFILES);
  // Set between Buy and Confirm, so that the tutorial governs only the confirm.
  TutorialManager::Instance()->tutorial = Define::TUTORIAL::COSTUME_TAP_CONFIRM;
  Tap({"Confirm"});
  EXPECT_EQ(Outfit(1).status, DEFAULT);
  // The outfit is worn in memory but the stored profile is still the old one. Saved without the
  // next step, the purchase could meet a tutorial that asks for it again.
  EXPECT_EQ(KeyValueStore::GetString(Define::KEY_PROFILES), before);
  // The back key is refused here too, so the player cannot leave between the purchase and the save
  // that Continue makes.
  Play("key Escape\nuntil popups PopupCannotBack 1\nuntil tutorial 39 5\nwait 3");
  Tap({"Continue"});
  EXPECT_NE(KeyValueStore::GetString(Define::KEY_PROFILES), before);
}

TEST_F(WardrobeTest, EachPurchaseIsReportedWithWhatWasBoughtAndTheCoinsLeft) {
  Tap({"Band", "Next", "Buy", "Confirm", "Edit", "TT_Bolt", "Buy", "Confirm", "Moves", "TS03", "Buy",
       "Confirm"});
  using Spending = std::array<int, 3>;
  const auto id = [](std::string_view name) {
    return static_cast<int>(PavixModule::GetItemNameTracking(name));
  };
  // Each entry is the item, its price and the coins after it: 1000 falls to 900, 800 and 650.
  const std::vector<Spending> expected = {
      {id("TAVO_COSTUME_02"), 100, 900}, {id("TT_Bolt"), 100, 800}, {id("TS03"), 150, 650}};
  std::vector<Spending> reported;
  // Reading the events ends the game, so it comes after all the taps.
  for (const nlohmann::json& event : QuitAndReadEventsWith("hardCurrencySpent"))
    reported.push_back({event["itemName"], event["hardCurrencySpent"], event["hardCurrencyBalance"]});
  EXPECT_EQ(reported, expected);
}

TEST_F(WardrobeTest, WhatWasBoughtIsWornAndPerformedOnStageAfterARestart) {
  // In the catalogue's order of the members. Which of them gets the song's first move is up to the song.
  const std::pair<const char*, const char*> moves[] = {
      {"Tavo", "TS03"}, {"Kelm", "KS02"}, {"Ulvo", "US02"}, {"Doral", "DS02"}};
  UnlockVenues(4);
  Tap({"Band", "Kelm", "Next", "Buy", "Confirm", "Edit", "Trousers", "KP_Pin", "Buy", "Confirm", "Back"});
  for (const auto& [member, move] : moves) Tap({member, "Edit", "Moves", move, "Buy", "Confirm", "Back"});
  // The relaunch makes the profile come from what was saved, and the stage below is dressed from
  // that.
  LaunchToMenu();
  EXPECT_EQ(ProfileMgr::Instance().GetArrSpecialMoveID(),
            (ByMember<std::string>{"TS03", "KS02", "US02", "DS02"}));

  StartSong(*driver, "SD003");
  const CharactersController& band = *CharactersController::Instance();
  const SceneObject& kelm = band.GetCharacter(Define::CHARACTERS::KELM_ORRIN)->Object();
  EXPECT_TRUE(Wears(*kelm.Find("Body"), "KT_Garage"));
  EXPECT_TRUE(Wears(*kelm.Find("Legs"), "KP_Pin"));

  Play("robot touch 0");
  // Which member gets the first move is not known beforehand, so the test waits for whoever it is.
  ASSERT_TRUE(driver->WaitUntil([&band] { return band.GetCurrentCharacter() != nullptr; }, 120));
  // Names the move whose timeline is playing for the current member, or gives an empty view while
  // there is none, which the wait below relies on.
  const auto performed = [&band] {
    for (const SpecialMoveTimeline* move : band.GetCurrentCharacter()->sm_timeline) {
      if (move->IsPlaying()) return Define::SPECIALMOVE_STR_ID.at(Index(move->INDEX));
    }
    return std::string_view();
  };
  ASSERT_TRUE(driver->WaitUntil([&performed] { return !performed().empty(); }, 5));
  // The stage and the wardrobe number the members by different enums, so the name is converted
  // before it picks a row. The rows of the table must therefore keep the wardrobe's order.
  EXPECT_EQ(performed(), moves[Index(Define::ToCostumeCharacterName(band.GetCurrentCharacterName()))].second);
}

}  // namespace
}  // namespace zarvo
