#pragma once

#include "career/wardrobe/WardrobeScreen.h"
#include "core/catalogue/Records.h"

namespace zarvo {

class CustomizationItem;
class Layout;
struct ItemSprites;
struct Sprite;

// The customization screen: changes the outfit that a member wears piece by piece, and chooses his
// special move. What is owned is put on at a tap; what is for sale is previewed and can be bought.
class ViewCustomization final : public WardrobeScreen {
 public:
  // The first four are the slots of an outfit.
  enum Tab { TAB_HEAD, TAB_BODY, TAB_LEG, TAB_ACCESSORY, TAB_SPECIAL_MOVE, kTabCount };

  // Board.cpp
  void OnTab(int tab);
  void GenerateItem();
  void CleanBoardItem();
  void UpdateBoardItemStatus();
  void SetTabSelect(int tab);
  void CheckTabNote();
  bool IsTabNote(int tab) const;
  // By the position on the board; null for none.
  CustomizationItem* GetCustomizationItem(int index) const;
  CostumeItem* GetCostumeItem(int index) const;
  SpecialMoveItem* GetSpecialMoveItem(int index) const;

  // Choosing.cpp
  void OnCustomiztionItem(int index);
  // Shows the offer for an item of that status.
  void UpdateButtonStatus(Define::ITEM_STATUS status, int price, std::string_view venueID);

  // Purchase.cpp
  void OnBuy();
  void OnPurchase();
  void ShowBandPurchase();
  void HideBandPurchase();
  void UpdateCharPosPurchase();
  void UpdateTitleUnderlay();

  void SetCharCostumeIndex(Define::COSTUME_CHAR member, int index);
  const Costume& GetTmpCostume() const { return tmpCostume; }
  void PlaySpecialMove(int index);
  void StopSpecialMove();
  void SetActiveSpecialMoveItems(bool active);
  // Frames the model for the item of that id.
  void UpdateCharPos(std::string_view id);
  void ResetCharPos();
  void OnBack();

  void Describe(Fields& fields) override;
  void Expose(Actions& actions) override;
  void Start() override;
  void OnDisable() override;

 private:
  struct TabButton {
    Handle<Button> button;
    Handle<SceneObject> selected, note;

    void Describe(Fields& fields);
  };

  // The board takes the first of these that holds all its buttons.
  struct Grid {
    int holds = 0;
    int columns = 1;
    Vec2 cell;

    void Describe(Fields& fields);
  };

  void OnShown() override;
  void CheckBackKey() override;
  bool IsMoveTab() const { return tabIndex == TAB_SPECIAL_MOVE; }
  Define::COSTUME_ITEM_TYPE Slot() const { return static_cast<Define::COSTUME_ITEM_TYPE>(tabIndex); }

  void OpenTab(int tab);
  void AddItem(CostumeItem* piece, SpecialMoveItem* move, Asset<Sprite> icon);
  void FitBoard();
  // Frames that button alone and names its item; -1 for none.
  void Select(int index);

  void ChoosePiece(int index);
  void ChooseMove(int index);
  void ChooseAccessoryAgain(int index);
  void TakeOffAccessory();
  // The item becomes the worn or chosen one of the board, in place of the one that was.
  void MakeRoot(int index);

  // The previewed move, or the outfit that the previewed piece comes with; null for neither.
  const Item* OnOffer() const;
  void BuyPiece();
  void BuyMove();

  std::array<TabButton, kTabCount> tabs;
  Handle<Layout> boardItem;
  std::vector<Grid> grids_;
  Handle<CustomizationItem> itemTemplate_;
  Handle<SceneObject> namePlate_;  // under the board, with the name and the offer
  std::array<Asset<ItemSprites>, Define::kMemberCount> listSMItemSprites;
  Handle<SceneObject> titlePurchase;
  Handle<Text> titlePurchaseSM;

  int costumeIndex = 0;
  Costume* curCostume = nullptr;      // the worn outfit's record
  Costume tmpCostume;                 // that outfit with the previewed piece
  Costume* costumeFullSet = nullptr;  // the outfit that this piece is sold with
  int tabIndex = TAB_BODY;
  std::vector<Handle<CustomizationItem>> items_;
  // Positions on the board: of what is worn or chosen, and of what was tapped last.
  int rootItemIndex = -1;
  int curItemIndex = -1;
  std::string itemID;  // of what is previewed
  int priceItem = 0;
  std::string venueRequirement = "CV001";
  Tween pendingBoard_;
};

}  // namespace zarvo
