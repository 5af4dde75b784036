/*
 * Pages through one member's outfits and lets the player edit, wear or buy the one shown. Choosing
 * a member starts at the outfit he wears; ShowOutfit then sets curCostume and currentCosIndex,
 * from which the card, buttons and framing are refreshed. rootCosIndex stays on the worn outfit
 * while paging, and ChangeIntoShownOutfit moves it when another is worn or bought. The purchase
 * panel has a framing of its own, which is undone when it closes.
 */
#include "career/wardrobe/ViewCostume.h"

#include <fmt/core.h>

#include "career/achievements/AchievementManager.h"
#include "career/outfits/CostumeData.h"
#include "career/outfits/CostumeManager.h"
#include "career/results/TopBarUI.h"
#include "career/wardrobe/FittingRoom.h"
#include "career/wardrobe/Shop.h"
#include "core/catalogue/Database.h"
#include "core/profile/ProfileMgr.h"
#include "core/text/Localization.h"
#include "flow/popups/AndroidToast.h"
#include "flow/state/Game.h"
#include "flow/state/GameEventMgr.h"
#include "flow/tutorial/TutorialManager.h"
#include "performance/sound/SFXManager.h"
#include "platform/anim/Animator.h"
#include "platform/device/Input.h"
#include "platform/engine/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace zarvo {
namespace {

using Define::COSTUME_CHAR;
using Define::ITEM_STATUS;
using Define::TUTORIAL;

// A larger size shows more of the set and so a smaller model: at 2.1 it is about 81% as large as
// at 1.7.
constexpr float CAM_SIZE_PURCHASE = 1.7f;
constexpr float CAM_SIZE_TAVO_CROWN = 1.7f;
constexpr float CAM_SIZE_TAVO_CROWN_PURCHASE = 2.1f;
constexpr float CAM_SIZE_TAVO_CAP_PURCHASE = 1.85f;
// A negative height lowers the model in the view, which leaves room above the head.
constexpr Vec3 POS_TAVO_CROWN{0, -0.2f, 0};
constexpr Vec3 POS_TAVO_CAP{0, -0.1f, 0};
constexpr Vec3 POS_TAVO_CROWN_PURCHASE{0, -0.35f, 0};
constexpr Vec3 POS_TAVO_CAP_PURCHASE{0, -0.2f, 0};
constexpr Vec3 POS_TAVO_CAP_SHORT_PURCHASE{0, -0.07f, 0};

constexpr float kPopScale = 1.2f;
constexpr float kPopSeconds = 0.15f;
constexpr float kPaySeconds = 0.4f;

// The order is that of the icon arrays, since ShowOnly takes the value as an index.
enum HeadIcon { CLASSIC, LONG, SHORT };

Framing FramingFor(std::string_view accessory) {
  if (accessory == kCrownId) return {CAM_SIZE_TAVO_CROWN, POS_TAVO_CROWN};
  // The cap only lowers the model and leaves the camera size at home; an id that matches none is
  // framed wholly as at home.
  return accessory == kCapId ? Framing{.position = POS_TAVO_CAP} : Framing{};
}

Framing PurchaseFramingFor(std::string_view accessory) {
  if (accessory == kCrownId) return {CAM_SIZE_TAVO_CROWN_PURCHASE, POS_TAVO_CROWN_PURCHASE};
  if (accessory == kCapId) return {CAM_SIZE_TAVO_CAP_PURCHASE, POS_TAVO_CAP_PURCHASE};
  if (accessory == kShortCapId) return {CAM_SIZE_PURCHASE, POS_TAVO_CAP_SHORT_PURCHASE};
  return {CAM_SIZE_PURCHASE};
}

// Long hair is cut once when the first venue is unlocked, and again with the second.
HeadIcon HeadIconAfter(std::string_view firstVenue, HeadIcon first, std::string_view secondVenue,
                       HeadIcon second) {
  // The second venue is asked first because its cut replaces the earlier one. For "CV005",
  // CLASSIC, "CV007", SHORT: neither open gives LONG, the first alone CLASSIC, and the second
  // SHORT whether or not the first is open.
  if (Database::VenuesIsUnlocked(secondVenue)) return second;
  return Database::VenuesIsUnlocked(firstVenue) ? first : LONG;
}

void ShowOnly(std::span<const Handle<SceneObject>> objects, std::size_t shown) {
  for (std::size_t i = 0; i < objects.size(); ++i) objects[i]->SetActive(i == shown);
}

// The outfit and its pieces change status together; setting the field alone would leave the pieces
// behind.
void SetStatus(Costume& outfit, ITEM_STATUS status) {
  outfit.status = status;
  CostumeManager::SetStatusCostumeItems(outfit.character, outfit);
}

}  // namespace

void ViewCostume::OnShown() {
  Game::Instance().SetViewState(Define::VIEW::COSTUME);
  TutorialManager::Instance()->UpdateState();
  SelectMember(CostumeManager::Instance().CharIndex());
  UpdateHeadIcon();
  // All the members' notes are worked out here, once per showing; choosing a member later only
  // refreshes objNote.
  for (std::size_t i = 0; i < listHeadNote.size(); ++i)
    listHeadNote[i]->SetActive(IsHeadNote(static_cast<COSTUME_CHAR>(i)));
  objNote->SetActive(IsHeadNote(charIndex));
}

void ViewCostume::OnSelectChar(COSTUME_CHAR member) {
  // Pressing the chosen member again keeps the outfit that has been paged to, where SelectMember
  // would jump back to the worn one.
  if (member == charIndex) return;
  CostumeManager::Instance().CharIndex() = member;
  SelectMember(member);
  TutorialManager::Instance()->UpdateState();
  objNote->SetActive(IsHeadNote(member));
}

void ViewCostume::SelectMember(COSTUME_CHAR member) {
  ShowOnly(listImageCharSelected, Index(member));
  ShowMember(member);
  // An earlier pop may still be running and would go on setting the scale alongside the new one.
  pop_.Kill();
  mainRenderTexture->SetLocalScale(Vec3(kPopScale));
  pop_ = TweenScale(*mainRenderTexture, Vec3(1), kPopSeconds);
  // Read from the profile each time, as each member wears an outfit of his own.
  rootCosIndex = ProfileMgr::Instance().GetCostumeIndex(member);
  ShowOutfit(rootCosIndex);
}

void ViewCostume::OnLeft() { ShowOutfit(currentCosIndex - 1); }

void ViewCostume::OnRight() {
  // Checked here as well as in ShowOutfit, so that a press at the last outfit does not reach the
  // tutorial.
  if (!Database::GetCostume(charIndex, currentCosIndex + 1)) return;
  ShowOutfit(currentCosIndex + 1);
  TutorialManager::Instance()->UpdateState();
}

void ViewCostume::ShowOutfit(int index) {
  Costume* outfit = Database::GetCostume(charIndex, index);
  // An index without an outfit leaves the whole screen as it was, which is what stops OnLeft at
  // the first one.
  if (!outfit) return;
  // Set before the refreshing calls below, since the card, the buttons and the framing read these
  // two and not the argument.
  curCostume = outfit;
  currentCosIndex = index;
  const auto count = static_cast<int>(Database::GetCostumeChar(charIndex).costumes.size());
  btnLeft->SetActive(index > 0);
  // With 5 outfits, index 0 hides the left button and index 4 the right one.
  btnRight->SetActive(index + 1 != count);
  UpdateCostume(*outfit);
  ShowCard(count);
  UpdateButtonStatus();
  UpdateCharPos();
}

void ViewCostume::ShowCard(int count) {
  textName_->SetText(Room().NameOf(curCostume->ID));
  textNumber_->SetText(fmt::format("{} / {}", currentCosIndex + 1, count));
  const CostumeData& looks = CostumeManager::Instance().GetCostumeData(charIndex);
  // The slot number serves as piece type, as place in costumeItemIDs and as place in the icons, so
  // the three must keep one order. A slot without a piece hides its whole frame.
  for (std::size_t slot = 0; slot < pieceIcons_.size(); ++slot) {
    const CostumeItemData* piece =
        looks.GetItemData(static_cast<Define::COSTUME_ITEM_TYPE>(slot), curCostume->costumeItemIDs[slot]);
    pieceIcons_[slot]->sprite = piece ? piece->sprite() : nullptr;
    pieceIcons_[slot]->Object().Parent()->SetActive(piece != nullptr);
  }
}

void ViewCostume::UpdateButtonStatus() {
  const ITEM_STATUS status = curCostume->status;
  // A status outside these three kinds leaves the buttons untouched.
  if (status != ITEM_STATUS::DEFAULT && status != ITEM_STATUS::PURCHASE && !IsSpare(status)) return;
  btnEdit->SetActive(status == ITEM_STATUS::DEFAULT);
  btnConfirm->SetActive(IsSpare(status));
  // Only an outfit for sale goes further: a locked venue shows its tour and city, an open one the
  // price, with buying allowed only if the coins suffice.
  if (status != ITEM_STATUS::PURCHASE) return SetNone();

  const ConcertVenues* venue = LockedVenue(curCostume->venueRequirement);
  if (!venue) return SetBuy(curCostume->price, CanBuy(*curCostume));
  SetLockByVenue(venue->tour);
  textCity_->SetText(Localization::Instance().GetString(venue->venueCity));
}

void ViewCostume::UpdateCharPos() {
  if (charIndex == COSTUME_CHAR::TAVO) Log::Info("Accessory: {}", curCostume->GetAccessoryID());
  // Called for every outfit, also one without special headwear, since that is what takes back the
  // framing of the one before.
  Room().Frame(FramingFor(curCostume->GetAccessoryID()));
}

void ViewCostume::UpdateCharPosPurchase() { Room().Frame(PurchaseFramingFor(curCostume->GetAccessoryID())); }

void ViewCostume::UpdateHeadIcon() {
  ShowOnly(listHeadIconTavo, HeadIconAfter("CV005", CLASSIC, "CV007", SHORT));
  ShowOnly(listHeadIconUlvo, HeadIconAfter("CV004", SHORT, "CV009", CLASSIC));
  ShowOnly(listHeadIconDoral, HeadIconAfter("CV003", CLASSIC, "CV009", SHORT));
}

// Asking also marks: the first spare piece or move without a mark gets one here. Moves are asked
// only when no piece is new.
bool ViewCostume::IsHeadNote(COSTUME_CHAR member) {
  for (std::size_t slot = 0; slot < Define::kPieceCount; ++slot) {
    if (HasNewPiece(member, static_cast<Define::COSTUME_ITEM_TYPE>(slot))) return true;
  }
  return HasNewMove(member);
}

void ViewCostume::OnEdit() {
  CostumeManager::Instance().CharIndex() = charIndex;
  // Hands over the worn outfit's index; the edit button is shown only while that is the outfit on
  // screen.
  CostumeManager::Instance().CostumeIndex() = rootCosIndex;
  GameEventMgr::SendEvent("go_customization");
}

// Needs a shown outfit other than the worn one; its callers see to that by requiring a spare one
// or one for sale.
void ViewCostume::ChangeIntoShownOutfit() {
  // The exchange yields the old index for the lookup and leaves the new one in rootCosIndex: worn
  // 2 and shown 4 gives outfit 2 here and 4 from then on.
  Costume& worn = *Database::GetCostume(charIndex, std::exchange(rootCosIndex, currentCosIndex));
  // The old outfit is given up before the new one is marked as worn, so for a piece that both
  // contain the worn status is written last.
  SetStatus(worn, ITEM_STATUS::UNLOCK);
  ProfileMgr::Instance().SetCostumeID(charIndex, rootCosIndex);
  CostumeManager::TrackFullSetItemEquipped(worn, *curCostume);
  SetStatus(*curCostume, ITEM_STATUS::DEFAULT);
  UpdateButtonStatus();
}

void ViewCostume::OnConfirm() {
  // After the change the status is DEFAULT, so a second press does nothing.
  if (!IsSpare(curCostume->status)) return;
  ChangeIntoShownOutfit();
  ProfileMgr::Instance().Save();
  ProfileMgr::Instance().FetchCloudData();
  vfxCharacterConfirm->Play();
}

void ViewCostume::OnBuy() {
  ShowPurchasePanel(*curCostume);
  TutorialManager::Instance()->UpdateState();
  UpdateCharPosPurchase();
}

void ViewCostume::HideBandPurchase() {
  HidePurchasePanel();
  UpdateCharPos();
}

void ViewCostume::OnPurchase() {
  HideBandPurchase();
  // Asked again at the moment of paying. It also refuses a repeated press, as the outfit is no
  // longer for sale once ChangeIntoShownOutfit has run.
  if (!CanBuy(*curCostume)) return UpdateButtonStatus();
  TutorialManager::Instance()->UpdateState();
  ChangeIntoShownOutfit();
  // Takes the change and not the new total: a price of 300 is passed as -300.
  topbarUI->UpdateCoin(-curCostume->price, kPaySeconds);
  topbarUI->PlayCoinLose();
  vfxCharacterPurchase->Play();

  ProfileMgr& profile = ProfileMgr::Instance();
  profile.CostumesUnlocked() = Define::CareerSum(profile.CostumesUnlocked(), 1);
  profile.Coin() = Define::CareerSum(profile.Coin(), -curCostume->price);
  // Reports the balance after payment, so it has to follow the subtraction.
  CostumeManager::TrackFullSetItemCurrencySpend(profile.Coin(), *curCostume);
  SFXManager::Instance()->Play(Define::SFX::UI_BUY);
  const int owned = AchievementManager::GetCollectCostumes();
  // The outfit just bought is already in the count, so the step to check runs from one less: with
  // 7 owned, from 6 to 7.
  AchievementManager::Instance().CheckNewAchievement(Define::ACHIEVEMENT_TYPE::COLLECT_OUTFITS, owned - 1,
                                                     owned);

  // The tutorial's purchase is saved when the screen is left.
  if (TutorialManager::Tutorial() < TUTORIAL::STUDIO_FREE) return;
  profile.Save();
  profile.FetchCloudData();
}

void ViewCostume::OnBack() { GameEventMgr::SendEvent("go_back"); }

void ViewCostume::PlayEquipCostumeAnim() { Room().Model().SetTrigger("TriggerChangeCostume"); }

void ViewCostume::PlayChangeCostumeAnim() { Room().Model().Play("_Anim_UI_Costume_ Change"); }

void ViewCostume::CheckBackKey() {
  if (!Input::KeyDown(Key::Escape)) return;
  // During a tutorial step in the menu the key only shows a notice, and the return skips the sound
  // of going back.
  if (TutorialManager::IsStepInMenu()) return AndroidToast::ShowCannotBack();
  // An open panel takes the key first, so leaving the screen from there needs a second press.
  IsPurchasePanelOpen() ? HideBandPurchase() : OnBack();
  SFXManager::Instance()->Play(Define::SFX::UI_MENU_BACK);
}

void ViewCostume::Describe(Fields& fields) {
  WardrobeScreen::Describe(fields);
  fields.Required("listImageCharSelected", listImageCharSelected);
  fields.Required("listHeadNote", listHeadNote);
  fields.Required("objNote", objNote);
  fields.Required("listHeadIconTavo", listHeadIconTavo);
  fields.Required("listHeadIconUlvo", listHeadIconUlvo);
  fields.Required("listHeadIconDoral", listHeadIconDoral);
  fields.Required("btnLeft", btnLeft);
  fields.Required("btnRight", btnRight);
  fields.Required("btnConfirm", btnConfirm);
  fields.Required("btnEdit", btnEdit);
  fields.Required("textCity", textCity_);
  fields.Required("textNumber", textNumber_);
  fields.Required("pieceIcons", pieceIcons_);
  fields.Required("vfxCharacterConfirm", vfxCharacterConfirm);
}

// Actions are registered under strings, so a renamed method must keep its string for whatever
// refers to it by name.
void ViewCostume::Expose(Actions& actions) {
  actions("OnLeft", &ViewCostume::OnLeft);
  actions("OnRight", &ViewCostume::OnRight);
  actions("OnSelectChar", &ViewCostume::OnSelectChar);
  actions("OnEdit", &ViewCostume::OnEdit);
  actions("OnConfirm", &ViewCostume::OnConfirm);
  actions("OnBuy", &ViewCostume::OnBuy);
  actions("OnPurchase", &ViewCostume::OnPurchase);
  actions("HideBandPurchase", &ViewCostume::HideBandPurchase);
  actions("OnBack", &ViewCostume::OnBack);
  actions("PlayEquipCostumeAnim", &ViewCostume::PlayEquipCostumeAnim);
  actions("PlayChangeCostumeAnim", &ViewCostume::PlayChangeCostumeAnim);
}

void ViewCostume::OnDisable() {
  ProfileMgr* profile = FindInstance<ProfileMgr>();
  // Covers the tutorial purchase that OnPurchase left unsaved. The profile can be missing by the
  // time the screen is disabled, hence the test for null.
  if (IsShown() && profile && TutorialManager::Tutorial() < TUTORIAL::DONE) profile->Save();
  WardrobeScreen::OnDisable();
}

}  // namespace zarvo
