// The tabs of the customization screen, and the board of buttons that each fills.

#include "career/customization/CustomizationItem.h"
#include "career/customization/ViewCustomization.h"
#include "career/outfits/CostumeData.h"
#include "career/outfits/CostumeManager.h"
#include "career/wardrobe/CharRotator.h"
#include "career/wardrobe/FittingRoom.h"
#include "career/wardrobe/Shop.h"
#include "core/catalogue/Database.h"
#include "core/sprites/ItemSprites.h"
#include "flow/tutorial/TutorialManager.h"
#include "platform/scene/Templates.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/Reveal.h"

namespace zarvo {
namespace {

// OpenTab waits this long between clearing the old board and dealing the new one.
constexpr float TIME_GENERATE_DELAY = 0.1f;
// Each button appears this much later than the one before it.
constexpr float kDealSeconds = 0.012f;

}  // namespace

// A tap on the open tab changes nothing. OnShown calls OpenTab directly instead, so a board is
// dealt even when tabIndex already holds that tab.
void ViewCustomization::OnTab(int tab) {
  if (tab != tabIndex) OpenTab(tab);
}

// Dresses the model in the worn outfit again, which drops a preview left from the old tab, then
// clears the board and schedules the new one. GenerateItem appends to items_ without clearing it,
// so it has to run once per cleaning: killing the earlier timer keeps two quick tab changes from
// dealing two boards into one.
void ViewCustomization::OpenTab(int tab) {
  UpdateCostume(*curCostume);
  SetNone();
  tabIndex = tab;
  SetTabSelect(tab);
  CleanBoardItem();
  pendingBoard_.Kill();
  pendingBoard_ = After(TIME_GENERATE_DELAY, [this] { GenerateItem(); });
}

// The exchange empties items_ before the buttons are destroyed, so the Select(-1) at the end finds
// no old button to unframe, and leaves the name plate as it is.
void ViewCustomization::CleanBoardItem() {
  for (CustomizationItem* item : std::exchange(items_, {})) item->Object().Destroy();
  rootItemIndex = -1;
  costumeFullSet = nullptr;
  Select(-1);
}

// Deals the board for the open tab from the catalogue records, in their order. Select has to come
// before UpdateCharPos, because it sets the itemID that the framing goes by, and tmpCostume is
// reset before it too, because its accessory also decides the frame.
void ViewCustomization::GenerateItem() {
  if (IsMoveTab()) {
    for (SpecialMoveItem& move : Database::GetSpecialMoveChar(charIndex).specialMoveItems)
      AddItem(nullptr, &move, listSMItemSprites.at(Index(charIndex))->GetSprite(move.ID));
  } else {
    const CostumeData& looks = CostumeManager::Instance().GetCostumeData(charIndex);
    for (CostumeItem& piece : Database::GetCostumeItemsType(charIndex, Slot()).costumeItems) {
      // A piece without an entry in the looks still gets its button, with a null icon.
      const CostumeItemData* look = looks.GetItemData(Slot(), piece.ID);
      // Every icon is cut out to fill its square, so a top's needs no shrinking to sit beside the others.
      AddItem(&piece, nullptr, look ? look->sprite() : nullptr);
    }
  }
  FitBoard();
  Select(rootItemIndex);

  SetActiveSpecialMoveItems(IsMoveTab());
  IsMoveTab() ? PlaySpecialMove(rootItemIndex) : StopSpecialMove();
  charRotator->SetRotate(!IsMoveTab());
  tmpCostume.UpdateInfo(*curCostume);
  UpdateCharPos(itemID);
  if (IsMoveTab()) TutorialManager::Instance()->SetEnterSpecialMove();
  TutorialManager::Instance()->SetEnterCustom();
}

void ViewCustomization::AddItem(CostumeItem* piece, SpecialMoveItem* move, Asset<Sprite> icon) {
  // Buttons are appended one by one and cleared together, so this number stays the button's
  // position in items_, and the click handler can keep a copy of it.
  const auto index = static_cast<int>(items_.size());
  CustomizationItem& item = *items_.emplace_back(&Instantiate(*itemTemplate_, &boardItem->Object()));
  // Record() chooses between these two pointers, so they are set before its first call.
  item.costumeItem = piece;
  item.smItem = move;
  const Item& record = item.Record();
  item.SetTextID(record.ID);
  item.SetSprite(std::move(icon));
  item.UpdateStatus(record.status);
  // Remembers the worn or chosen item for GenerateItem to select. On a board without one,
  // rootItemIndex keeps the -1 from CleanBoardItem.
  if (record.status == Define::ITEM_STATUS::DEFAULT) rootItemIndex = index;

  SceneObject& object = item.Object();
  object.SetName(record.ID);
  // The first button has no delay, and the one at index 10 starts after 0.12 seconds.
  object.Get<Reveal>()->delay = kDealSeconds * static_cast<float>(index);
  object.Get<Button>()->onClick.Add(*this, [this, index] { OnCustomiztionItem(index); });
}

// Applies the grids in their listed order until one is large enough. With grids that hold 6 and
// 12, eight buttons overwrite the first layout with the second and stop there. If none is large
// enough, the last one stays.
void ViewCustomization::FitBoard() {
  for (const Grid& grid : grids_) {
    boardItem->columns = grid.columns;
    boardItem->cell = grid.cell;
    if (grid.holds >= std::ssize(items_)) return;
  }
}

// The old button is unframed before the new one is framed, so selecting the same index again
// leaves it framed.
void ViewCustomization::Select(int index) {
  if (CustomizationItem* old = GetCustomizationItem(std::exchange(curItemIndex, index))) old->SetUnSelect();
  CustomizationItem* item = GetCustomizationItem(index);
  if (item) item->SetSelect();
  itemID = item ? item->Record().ID : "";
  textName_->SetText(Room().NameOf(itemID));
  // With nothing worn or looked at there is neither a name nor an offer to show. An empty board is one
  // about to be dealt, whose plate waits for it rather than blink.
  if (!items_.empty()) namePlate_->SetActive(item != nullptr);
}

// Passes each record's own status back to its button, to redraw the marks after records were
// changed directly, as MakeRoot does.
void ViewCustomization::UpdateBoardItemStatus() {
  for (CustomizationItem* item : items_) item->UpdateStatus(item->Record().status);
}

void ViewCustomization::SetTabSelect(int tab) {
  for (int i = 0; i < kTabCount; ++i) tabs[i].selected->SetActive(i == tab);
}

void ViewCustomization::CheckTabNote() {
  for (int tab = 0; tab < kTabCount; ++tab) tabs[tab].note->SetActive(IsTabNote(tab));
}

bool ViewCustomization::IsTabNote(int tab) const {
  return tab == TAB_SPECIAL_MOVE ? HasNewMove(charIndex)
                                 : HasNewPiece(charIndex, static_cast<Define::COSTUME_ITEM_TYPE>(tab));
}

CustomizationItem* ViewCustomization::GetCustomizationItem(int index) const {
  const Handle<CustomizationItem>* item = FindAt(items_, index);
  return item ? item->Get() : nullptr;
}

CostumeItem* ViewCustomization::GetCostumeItem(int index) const {
  const CustomizationItem* item = GetCustomizationItem(index);
  return item ? item->costumeItem : nullptr;
}

SpecialMoveItem* ViewCustomization::GetSpecialMoveItem(int index) const {
  const CustomizationItem* item = GetCustomizationItem(index);
  return item ? item->smItem : nullptr;
}

}  // namespace zarvo
