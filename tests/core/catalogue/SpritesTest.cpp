/*
 * Checks how sprites are found by ID, when they are released and how archive entries get their
 * names. The first and last tests write small JSON resources of their own, and the middle one uses
 * the game's sprite sets through the shared SpriteManager.
 */
#include "core/catalogue/Database.h"
#include "core/sprites/SpriteManager.h"
#include "platform/render/Sprite.h"
#include "support/EngineTest.h"

namespace zarvo {
namespace {

using SpritesTest = EngineTest;

TEST_F(SpritesTest, TheFirstEntryOfAnIdGivesItsPictureOrLoadsItsPath) {
  // A has a picture, a path and a second entry; the picture of the first entry wins. B falls back
  // to its path, while C leads nowhere, D has neither and E has no entry, so these three give
  // null.
  WriteResource("Data/Test.json", R"({"listItemSprite": [
      {"ID": "A", "sprite": "Ui/Icons/Coin", "spritePath": "Ui/Icons/Star"}, {"ID": "A", "sprite": "Ui/Icons/Star"},
      {"ID": "B", "spritePath": "Ui/Icons/Star"}, {"ID": "C", "spritePath": "Nowhere"}, {"ID": "D"}]})");
  const Asset<ItemSprites> sprites = Resources::Load<ItemSprites>("Data/Test");
  EXPECT_EQ(sprites->GetSprite("A"), Resources::Load<Sprite>("Ui/Icons/Coin"));
  EXPECT_EQ(sprites->GetSprite("B"), Resources::Load<Sprite>("Ui/Icons/Star"));
  for (const char* id : {"C", "D", "E"}) EXPECT_FALSE(sprites->GetSprite(id)) << id;
}

TEST_F(SpritesTest, OnlyTheRewardsStayDuringAPerformance) {
  SpriteManager& sprites = SpriteManager::Instance();
  sprites.LoadRewardSprite();
  sprites.LoadStudioSprite();
  // A weak pointer does not keep the sprite alive, so it expires as soon as the unloading drops
  // the last owner.
  const std::weak_ptr<const Sprite> thai = sprites.GetLanguageSprite("TH");
  EXPECT_FALSE(thai.expired());
  sprites.UnloadStudioSprite();
  EXPECT_TRUE(thai.expired());
  for (const char* id : {"ARCHIVE", "SONG", "COINS", "VENUE", "COSTUME", "SPECIAL_MOVE"})
    EXPECT_TRUE(sprites.GetRewardSprite(id)) << id;
}

TEST_F(SpritesTest, InitIdNamesEntriesAfterThePagesThatHaveAPicture) {
  WriteResource("Data/ArchiveTrailerSprites.json",
                R"({"listItemSprite": [{"ID": "", "sprite": "Ui/Icons/Coin"}]})");
  Database::LoadData();
  // Set after LoadData, so that these two pages are what InitID sees. The first has no picture and
  // is passed over, so the single unnamed entry gets the name "Second".
  Database::GetListArchive() = {{.SPR_ID = ""}, {.SPR_ID = "Second"}};
  SpriteManager::Instance().LoadArchiveSprite();
  SpriteManager::Instance().InitID();
  EXPECT_TRUE(SpriteManager::Instance().GetArchiveTrailerSprite("Second"));
}

}  // namespace
}  // namespace zarvo
