/*
 * Checks that the catalogue, the wardrobe's looks and the models' meshes agree, then how outfits
 * replace each other, when a piece counts as new and what is reported. Summon picks the member and
 * loads the figure that Wear, Shown and Wears work on, so it comes before them; the band test
 * points figure at a whole venue instead. Outfits are laid over what the figure already has on, so
 * the order of Wear calls matters.
 */
#include <set>

#include "career/outfits/CostumeData.h"
#include "career/outfits/CostumeManager.h"
#include "core/catalogue/Database.h"
#include "core/profile/ProfileMgr.h"
#include "flow/state/Game.h"
#include "flow/tutorial/TutorialManager.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Scenes.h"
#include "services/telemetry/PavixModule.h"
#include "stage/band/CharactersController.h"
#include "support/GameTest.h"

namespace zarvo {
namespace {

using Define::COSTUME_CHAR;
using Slot = Define::COSTUME_ITEM_TYPE;
using Names = std::set<std::string>;

// Looked up by the value of COSTUME_CHAR, so the order must follow that enum. The names also build
// the scene names and the paths of the figures.
constexpr std::array kMembers = {"Tavo", "Kelm", "Ulvo", "Doral"};

// The ids go by slot: hair, top, trousers, accessory. The character is Tavo whatever the ids say.
Costume Outfit(PieceIds pieces) {
  Costume outfit;
  outfit.character = COSTUME_CHAR::TAVO;
  outfit.costumeItemIDs = std::move(pieces);
  return outfit;
}

class OutfitsTest : public GameTest {
 protected:
  void SetUp() override {
    Launch();
    Database::LoadData();
  }

  // Writes a small scene that holds nothing but the member's figure from Band, so that no venue
  // has to be loaded. For Tavo it is FittingTavo, which includes Band/Tavo.
  void Summon(COSTUME_CHAR who) {
    member = who;
    const std::string name = kMembers[Index(who)];
    WriteResource("Scenes/Fitting" + name + ".json", R"({"include": "Band/)" + name + "\"}");
    figure = &Scenes::Load("Fitting" + name);
  }

  // The member chooses the looks and the figure supplies the parts to change, so the two must
  // belong together, as Summon leaves them.
  void Wear(const Costume& outfit) const {
    CostumeManager::Instance().UpdateCostume(member, figure->Get<CharCostumeUI>()->costumes, outfit);
  }

  // The meshes that are on show, but for those that always are.
  Names Shown() const {
    Names names;
    // Hidden objects are skipped, so only the parts that the outfit has switched on are gathered.
    figure->ForEach<MeshRenderer>([&names](const MeshRenderer& mesh) { names.insert(mesh.Object().Name()); },
                                  /*activeChildrenOnly=*/true);
    for (const char* always : {"Head", "Body", "Legs", "Instrument"}) names.erase(always);
    return names;
  }

  // The object may be a path, such as Tavo/Body when the figure is a whole venue. The mesh need
  // not be on show: a hidden part is found and compared as well.
  bool Wears(std::string_view object, const std::string& material) const {
    return figure->Find(object)->Get<MeshRenderer>()->material ==
           Resources::Load<Material>("Band/Wardrobe/" + material);
  }

  COSTUME_CHAR member = COSTUME_CHAR::TAVO;
  SceneObject* figure = nullptr;
};

TEST_F(OutfitsTest, EveryPieceOfTheCatalogueHasItsEntryInOrderWithALookAndAnIconOfItsOwn) {
  std::set<std::string> icons;
  for (std::size_t index = 0; index < kMembers.size(); ++index) {
    const auto who = static_cast<COSTUME_CHAR>(index);
    // A copy, not a reference, so that it keeps the entries as they were before InitID and each
    // piece can be looked up in both states.
    const CostumeData before = CostumeManager::Instance().GetCostumeData(who);
    CostumeManager::Instance().InitID();
    for (const Slot slot : {Slot::HAIR, Slot::BODY, Slot::LEG, Slot::ACCESSORY}) {
      for (const CostumeItem& piece : Database::GetCostumeItemsType(who, slot).costumeItems) {
        const CostumeItemData* entry =
            CostumeManager::Instance().GetCostumeData(who).GetItemData(slot, piece.ID);
        ASSERT_TRUE(entry && before.GetItemData(slot, piece.ID)) << piece.ID;
        // The material must end with the id of the piece itself, which catches entries that have
        // slipped by one place against the catalogue.
        EXPECT_TRUE(entry->materialData.ends_with(piece.ID) && entry->material()) << piece.ID;
        ASSERT_TRUE(entry->sprite()) << piece.ID;
        // The pictures themselves are compared, over all members and slots, so two pieces with
        // separate sprites but the same image still fail.
        EXPECT_TRUE(icons.insert(entry->sprite()->texture->ToPng()).second)
            << piece.ID << " looks like another";
      }
    }
  }
  // Without the total, a catalogue that loaded empty would pass, as the loops would have nothing
  // to check.
  EXPECT_EQ(icons.size(), 94u);
}

TEST_F(OutfitsTest, EveryOutfitFindsItsHairAndItsAccessoryOnTheModel) {
  for (std::size_t index = 0; index < kMembers.size(); ++index) {
    Summon(static_cast<COSTUME_CHAR>(index));
    const CostumeData& looks = CostumeManager::Instance().GetCostumeData(member);
    for (const Costume& outfit : Database::GetCostumeChar(member).costumes) {
      Wear(Outfit({}));
      Wear(outfit);
      const AccessoryItemData* accessory = looks.GetAccessoryItem(outfit.GetAccessoryID());
      // What the top puts around the body, and the accessory with its companions; an outfit
      // without an accessory gives a null entry and adds nothing for it. With the hair that makes
      // the expected count: Slicked, Sleeves, SunCapSlicked and Glasses in the next test are 1 + 1
      // + 2 = 4.
      const std::size_t extras = looks.GetBodyItemData(outfit.GetBodyID())->aroundBody.size() +
                                 (accessory ? 1 + accessory->other.size() : 0);
      EXPECT_EQ(Shown().size(), 1 + extras) << outfit.ID;
      EXPECT_TRUE(Wears("Body", outfit.GetBodyID()) && Wears("Legs", outfit.GetLegID())) << outfit.ID;
    }
  }
  EXPECT_EQ(errors, std::vector<std::string>());
}

TEST_F(OutfitsTest, EachOutfitChangesWhatTheLastOneLeft) {
  // The steps run on one figure without a reset, so each expected set depends on the steps before
  // it and they cannot be reordered on their own.
  const std::pair<PieceIds, Names> steps[] = {
      {{"TH_Wave", "TT_Tent", "TP_Mud", "TA_KC"}, {"Wave", "Cape", "CrownWave"}},
      // Glasses take the headwear off.
      {{"TH_Wave", "TT_Swan", "TP_Mud", "TA_Amber"}, {"Wave", "Swan", "Glasses"}},
      // The shorn head takes the crop's hats.
      {{"TH_Shorn", "TT_Tails", "TP_Mud", "TA_BL"}, {"Shorn", "CapCrop"}},
      {{"TH_Silver", "TT_Flame", "TP_Dust", "TA_WSh"}, {"Slicked", "Sleeves", "SunCapSlicked", "Glasses"}},
      // Unknown pieces leave their parts, and the hat fits the hair that stays.
      {{"?", "?", "?", "TA_KC"}, {"Slicked", "Sleeves", "CrownSlicked"}},
      {{"", "", "", " "}, {"Slicked", "Sleeves"}},
  };
  Summon(COSTUME_CHAR::TAVO);
  for (const auto& [pieces, shown] : steps) {
    Wear(Outfit(pieces));
    EXPECT_EQ(Shown(), shown) << pieces[0] << " " << pieces[3];
  }
  // The last known top and trousers came in the fourth step and are still on after two steps that
  // named none. The glasses are hidden by now but keep the material they were given then.
  EXPECT_TRUE(Wears("Body", "TT_Flame") && Wears("Sleeves", "TT_Flame_Sleeves") && Wears("Legs", "TP_Dust"));
  EXPECT_TRUE(Wears("Slicked", "TH_Silver") && Wears("Glasses", "TA_WSh_Glasses"));
}

TEST_F(OutfitsTest, APieceIsNewOnlyWhenItIsFirstOwned) {
  using enum Define::ITEM_STATUS;
  using enum Define::NEW_STATUS;
  // Each case is the mark before, the status given and the mark expected. Becoming owned turns
  // NONE into NEW but leaves DONE alone, wearing a NEW piece makes it DONE, and a piece that is
  // only for sale gets no mark.
  const std::tuple<Define::NEW_STATUS, Define::ITEM_STATUS, Define::NEW_STATUS> cases[] = {
      {NONE, UNLOCK, NEW}, {DONE, UNLOCK, DONE}, {NEW, DEFAULT, DONE}, {NONE, PURCHASE, NONE}};
  CostumeItem& piece = *Database::GetCostumeItem("TP_Mud");
  for (const auto& [before, status, after] : cases) {
    piece.newStatus = before;
    CostumeManager::SetStatusCostumeItems(COSTUME_CHAR::TAVO, Outfit({"TH_Wave", "TT_Swan", "TP_Mud", ""}),
                                          status);
    EXPECT_EQ(piece.status, status);
    EXPECT_EQ(piece.newStatus, after);
  }
}

TEST_F(OutfitsTest, TheBandWearsTheTutorialsOutfitsAndThenThePlayersAndTheKitFollowsTheTours) {
  figure = &Scenes::Load("CommonVenue");
  CharactersController& band = *figure->Find("Band")->Get<CharactersController>();
  // The step is set before the update, because UpdateCustome picks the outfits by it: at this step
  // the tutorial's own, and once it is DONE those of the profile.
  TutorialManager::Instance()->tutorial = Define::TUTORIAL::RESULT_TAP_HOME;
  band.UpdateCustome();
  EXPECT_TRUE(Wears("Tavo/Body", "TT_Fringe") && Wears("Kelm/Body", "KT_Garage"));
  EXPECT_TRUE(Wears("Ulvo/Body", "UT_Cardigan") && Wears("Doral/Body", "DT_Anchor"));

  TutorialManager::Instance()->tutorial = Define::TUTORIAL::DONE;
  // Only Ulvo's choice is changed, so Tavo must fall back from the tutorial's top to the one in
  // his profile.
  ProfileMgr::Instance().SetCostumeID(COSTUME_CHAR::ULVO, 4);
  band.UpdateCustome();
  EXPECT_TRUE(Wears("Tavo/Body", "TT_Tails") && Wears("Ulvo/Body", "UT_Bee"));

  Database::SetUnlockConcertVenuesByIndex(4, true);
  // The kit goes by the unlocked tours and has an update of its own. Its materials lie outside
  // Band/Wardrobe, so Wears cannot check them.
  band.UpdateDrumSetInStudio();
  EXPECT_EQ(figure->Find("DrumSet")->Get<MeshRenderer>()->material,
            Resources::Load<Material>("Band/Kits/Festival"));
}

TEST_F(OutfitsTest, ChangingAndBuyingAreReportedPieceByPiece) {
  Game::Instance().InitPublishingSDK();
  PavixModule& telemetry = PavixModule::Instance();
  // Lets the pieces be worn for at least two whole seconds, so that a time carried on can be told
  // from one that starts again at 0.
  Play("wait 2.5");
  const Costume crowned = Outfit({"TH_Wave", "TT_Tent", "TP_Mud", "TA_KC"});
  // A copy, so that the price of 70 does not reach the catalogue.
  Costume afloat = *Database::GetCostume(COSTUME_CHAR::TAVO, 10);
  afloat.price = 70;
  // Read before anything is reported, since a report starts the time of its slot afresh.
  const int worn = telemetry.GetEquipItemTimeSpent(COSTUME_CHAR::TAVO, Slot::BODY);
  ASSERT_GE(worn, 2);
  CostumeManager::TrackFullSetItemEquipped(crowned, afloat);
  // A blank and an empty id both stand for no accessory, so this is no change and sends nothing.
  CostumeManager::TrackItemEquipped(" ", "", COSTUME_CHAR::TAVO, Slot::ACCESSORY);
  CostumeManager::TrackItemEquipped("", "TA_BL", COSTUME_CHAR::TAVO, Slot::ACCESSORY);
  CostumeManager::TrackFullSetItemCurrencySpend(30, afloat);
  // Both outfits have the same hair, so its time runs on.
  EXPECT_EQ(telemetry.GetEquipItemTimeSpent(COSTUME_CHAR::TAVO, Slot::HAIR), worn);

  const auto id = [](std::string_view name) {
    return static_cast<int>(PavixModule::GetItemNameTracking(name));
  };
  const auto equip = [&id](int type, std::string_view on, std::string_view off, int seconds) {
    return Json{
        {"equipType", type}, {"itemEquipName", id(on)}, {"itemUnequipName", id(off)}, {"timeSpent", seconds}};
  };
  // The top is swapped and the accessory comes off after the same time; TA_BL then goes on with 0
  // seconds, as its slot has only just been emptied. The hair and the trousers do not change and
  // so have no entry.
  std::vector<Json> expected = {equip(395606, "TT_Swan", "TT_Tent", worn),
                                equip(394683, "", "TA_KC", worn),
                                equip(394682, "TA_BL", "", 0),
                                {{"hardCurrencyBalance", 30},
                                 {"hardCurrencySpent", 70},
                                 {"itemAmount", 1},
                                 {"itemName", id(afloat.ID)},
                                 {"spendAction", 123014}}};
  // The spending is followed by one event for each piece of the outfit. It has no accessory, which
  // leaves three.
  for (const char* piece : {"TH_Wave", "TT_Swan", "TP_Mud"})
    expected.push_back({{"difficulty", 0}, {"itemName", id(piece)}, {"songName", 0}, {"tours", 0}});

  // The driver is let go first, so that the game is not still running while its journal is read.
  driver.reset();
  std::vector<Json> sent;
  const std::string journal = ReadFile(folder / "data/telemetry.jsonl");
  for (const std::string_view line : Split(Trim(journal), '\n')) {
    const Json event = Json::parse(line)["parameters"];
    // The journal holds other events too, so only those about equipping or items are kept, in the
    // order they were sent.
    if (event.contains("equipType") || event.contains("itemName")) sent.push_back(event);
  }
  EXPECT_EQ(sent, expected);
}

}  // namespace
}  // namespace zarvo
