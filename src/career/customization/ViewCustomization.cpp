/*
 * Runs the customization screen from its showing to its closing, and points the camera at what is
 * being looked at. Showing it picks the member and his worn outfit, then opens a tab, which deals
 * the board a moment later. The rest of the screen shares the state set here: curCostume points at
 * the worn outfit's record, while tmpCostume is a copy on which pieces are tried. The model, its
 * camera frame and its moves are reached through Room().
 */
#include "career/customization/ViewCustomization.h"

#include "career/customization/CustomizationItem.h"
#include "career/outfits/CostumeManager.h"
#include "career/wardrobe/FittingRoom.h"
#include "career/wardrobe/SpecialMoveControl.h"
#include "core/catalogue/Database.h"
#include "core/profile/ProfileMgr.h"
#include "core/runtime/GameUtils.h"
#include "core/sprites/ItemSprites.h"
#include "flow/state/Game.h"
#include "flow/state/GameEventMgr.h"
#include "performance/sound/SFXManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Layout.h"

namespace zarvo {
namespace {

using Define::COSTUME_CHAR;

constexpr float CAM_SIZE_TAVO_PIANO = 2;
constexpr float CAM_SIZE_TAVO_CROWN = 1.7f;
constexpr float CAM_SIZE_DORAL = 2.3f;
constexpr Vec3 ROTATE_TAVO_PIANO{0, 215, 0};
constexpr Vec3 POS_TAVO_PIANO{0, -0.7f, 0};
constexpr Vec3 POS_TAVO_CROWN{0, -0.17f, 0};
constexpr Vec3 POS_DORAL{0, -0.47f, 0};

// Compared with the selected item's id in UpdateCharPos: the first turns the model and widens the
// frame, the second brings out the seat.
constexpr std::string_view kPianoMoveId = "TS11";
constexpr std::string_view kSeatedMoveId = "US03";

}  // namespace

void ViewCustomization::OnShown() {
  Game::Instance().SetViewState(Define::VIEW::CUSTOMIZATION);
  const COSTUME_CHAR member = CostumeManager::Instance().CharIndex();
  // Must come before OpenTab, which dresses the model in *curCostume, a null pointer until this
  // has run once.
  SetCharCostumeIndex(member, ProfileMgr::Instance().GetCostumeIndex(member));

  const auto& pieces = Database::GetCostumeItemChar(member).costumeItemsTypes;
  // A single head piece leaves nothing to choose, so that tab needs two. One accessory is enough
  // for its tab, since it can be put on and taken off.
  tabs[TAB_HEAD].button->Object().SetActive(pieces[TAB_HEAD].costumeItems.size() > 1);
  tabs[TAB_ACCESSORY].button->Object().SetActive(!pieces[TAB_ACCESSORY].costumeItems.empty());
  OpenTab(TAB_BODY);
  // The board is not dealt yet, so the model is framed without an item for now. GenerateItem
  // frames it again for the selected one.
  UpdateCharPos("");
  CheckTabNote();
}

void ViewCustomization::SetCharCostumeIndex(COSTUME_CHAR member, int index) {
  ShowMember(member);
  costumeIndex = index;
  // Points into the catalogue, so what is written through curCostume changes the record itself.
  // Trying on pieces goes to the copy in tmpCostume instead.
  curCostume = &Database::GetCostumeChar(member).costumes.at(costumeIndex);
  tmpCostume.UpdateInfo(*curCostume);
}

void ViewCustomization::PlaySpecialMove(int index) {
  // Without a move at that position, such as the -1 of a board with none chosen, nothing is
  // played.
  if (const SpecialMoveItem* move = GetSpecialMoveItem(index))
    Room().Moves().Play(charIndex, move->nameItem, Room().Model());
}

void ViewCustomization::StopSpecialMove() { Room().Moves().Stop(); }

void ViewCustomization::SetActiveSpecialMoveItems(bool active) { Room().SetActiveSpecialMoveItems(active); }

// Each call starts from the default frame and rotation, so no special frame has to be undone by
// the next item. The seat is likewise hidden again by an id other than its own. The first matching
// case wins, and the crown counts both worn and previewed.
void ViewCustomization::UpdateCharPos(std::string_view id) {
  ResetCharPos();
  Room().ShowSeat(id == kSeatedMoveId);
  if (charIndex == COSTUME_CHAR::DORAL && IsMoveTab()) {
    Room().Frame({CAM_SIZE_DORAL, POS_DORAL});
  } else if (id == kPianoMoveId) {
    Room().Frame({CAM_SIZE_TAVO_PIANO, POS_TAVO_PIANO});
    Room().Turntable().SetLocalEulerAngles(ROTATE_TAVO_PIANO);
  } else if (curCostume->GetAccessoryID() == kCrownId || tmpCostume.GetAccessoryID() == kCrownId) {
    Room().Frame({CAM_SIZE_TAVO_CROWN, POS_TAVO_CROWN});
  }
}

void ViewCustomization::ResetCharPos() {
  Room().Frame({});
  Room().TurnHome();
}

void ViewCustomization::OnBack() { GameEventMgr::SendEvent("go_costume"); }

// With the purchase panel open the key closes just the panel, and a second press leaves the
// screen.
void ViewCustomization::CheckBackKey() {
  if (!GameUtils::Instance().IsActiveBackKey()) return;
  SFXManager::Instance()->Play(Define::SFX::UI_MENU_BACK);
  IsPurchasePanelOpen() ? HideBandPurchase() : OnBack();
}

void ViewCustomization::TabButton::Describe(Fields& fields) {
  fields.Required("button", button);
  fields.Required("selected", selected);
  fields.Required("note", note);
}

void ViewCustomization::Grid::Describe(Fields& fields) {
  fields.Required("holds", holds);
  fields.Required("columns", columns);
  fields.Required("cell", cell);
}

void ViewCustomization::Describe(Fields& fields) {
  // The base class describes the fields that it shares with this screen first.
  WardrobeScreen::Describe(fields);
  fields.Required("tabs", tabs);
  fields.Required("boardItem", boardItem);
  fields.Required("grids", grids_);
  fields.Required("itemTemplate", itemTemplate_);
  fields.Required("namePlate", namePlate_);
  fields.Required("listSMItemSprites", listSMItemSprites);
  fields.Required("titlePurchase", titlePurchase);
  fields.Required("titlePurchaseSM", titlePurchaseSM);
}

void ViewCustomization::Expose(Actions& actions) {
  actions("OnBuy", &ViewCustomization::OnBuy);
  actions("OnPurchase", &ViewCustomization::OnPurchase);
  actions("HideBandPurchase", &ViewCustomization::HideBandPurchase);
  actions("OnBack", &ViewCustomization::OnBack);
}

void ViewCustomization::Start() {
  // The position in tabs is the Tab value passed on, so the entries have to be in the order of
  // that enum.
  for (int tab = 0; tab < kTabCount; ++tab) tabs[tab].button->onClick.Add(*this, [this, tab] { OnTab(tab); });
}

void ViewCustomization::OnDisable() {
  // A board still waiting for its delay would otherwise be dealt after the screen is gone. The
  // next OnShown schedules a new one.
  pendingBoard_.Kill();
  WardrobeScreen::OnDisable();
}

}  // namespace zarvo
