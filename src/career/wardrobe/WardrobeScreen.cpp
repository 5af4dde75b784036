/*
 * Runs a screen that shows one member in the fitting room together with an offer to buy. OnEnable
 * takes the room, opens it and prepares the view before handing over to OnShown; OnDisable closes
 * the room again. In between room_ is set, and this doubles as the sign that the screen is shown,
 * so code that goes through Room() may run only then. Update keeps the model moving on a timer and
 * then polls the back key.
 */
#include "career/wardrobe/WardrobeScreen.h"

#include "career/results/TopBarUI.h"
#include "career/wardrobe/CharRotator.h"
#include "career/wardrobe/FittingRoom.h"
#include "core/catalogue/Records.h"
#include "core/text/Localization.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace zarvo {
namespace {

constexpr std::string_view TRIGGER_ANIM_IDLE_SHOP = "TriggerIdleShop";
constexpr std::array<std::string_view, 2> TRIGGER_ANIM_IDLE_RANDOM = {"TriggerRandomIdle2",
                                                                      "TriggerRandomIdle3"};
constexpr float MIN_ANIM_TIME = 5;
constexpr float MAX_ANIM_TIME = 7;

}  // namespace

void WardrobeScreen::UpdateCostume(const Costume& outfit) const { Room().Dress(outfit); }

// Too few coins leave the button visible with its price and only stop it from reacting to presses.
void WardrobeScreen::SetBuy(int price, bool enoughCoins) {
  objLockVenue->SetActive(false);
  btnBuy->Object().SetActive(true);
  btnBuy->interactable = enoughCoins;
  textPrice->SetNumber(price);
}

void WardrobeScreen::SetLockByVenue(std::string_view textKey) {
  btnBuy->Object().SetActive(false);
  objLockVenue->SetActive(true);
  textNameVenue->SetText(Localization::Instance().GetString(textKey));
}

void WardrobeScreen::SetNone() {
  btnBuy->Object().SetActive(false);
  objLockVenue->SetActive(false);
}

// Needs an open room, because Room() dereferences room_ without a check.
void WardrobeScreen::ShowMember(Define::COSTUME_CHAR member) {
  charIndex = member;
  Room().ShowMember(member);
  Room().Model().SetTrigger(TRIGGER_ANIM_IDLE_SHOP);
  for (Text* label : textsMember_) label->SetText(EnumName(member));
  for (Graphic* graphic : tinted_) {
    // Only red, green and blue come from the member: a graphic at opacity 0.5 stays at 0.5,
    // whatever alpha his colour has.
    const float opacity = graphic->color.a;
    graphic->color = memberColors_.at(Index(member));
    graphic->color.a = opacity;
  }
}

void WardrobeScreen::ShowPurchasePanel(const Item& item) {
  mainRenderTexture->SetActive(false);
  uiBandPurchase->SetActive(true);
  // Copies what SetBuy wrote last, so SetBuy must have run for this same item before the panel
  // opens.
  textPriceBP->SetText(textPrice->GetText());
  textNameBP_->SetText(Room().NameOf(item.ID));
}

void WardrobeScreen::HidePurchasePanel() {
  mainRenderTexture->SetActive(true);
  uiBandPurchase->SetActive(false);
}

void WardrobeScreen::ShowPicture() {
  for (Image* picture : pictures_) picture->sprite = Room().Picture();
}

void WardrobeScreen::RestartIdleTimer() {
  animTime.SetDuration(Global<Random>().Range(MIN_ANIM_TIME, MAX_ANIM_TIME));
}

void WardrobeScreen::Describe(Fields& fields) {
  fields.Required("mainRenderTexture", mainRenderTexture);
  fields.Required("charRotator", charRotator);
  fields.Required("pictures", pictures_);
  fields.Required("tinted", tinted_);
  fields.Required("memberColors", memberColors_);
  fields.Required("textsMember", textsMember_);
  fields.Required("textName", textName_);
  fields.Required("btnBuy", btnBuy);
  fields.Required("textPrice", textPrice);
  fields.Required("objLockVenue", objLockVenue);
  fields.Required("textNameVenue", textNameVenue);
  fields.Required("uiBandPurchase", uiBandPurchase);
  fields.Required("textPriceBP", textPriceBP);
  fields.Required("textNameBP", textNameBP_);
  fields.Required("topbarUI", topbarUI);
  fields.Required("vfxCharacterPurchase", vfxCharacterPurchase);
}

void WardrobeScreen::OnEnable() {
  // The first call only clears the flag. room_ stays null, so an OnDisable that follows has
  // nothing to close.
  if (std::exchange(isFirst_, false)) return;
  room_ = &FittingRoom::Instance();
  room_->Open();
  ShowPicture();
  HidePurchasePanel();
  charRotator->Character3DList = {&room_->Turntable()};
  charRotator->SetRotate(true);
  RestartIdleTimer();
  // Comes last, so that an override finds the room open, the panel hidden and the timer running.
  OnShown();
}

void WardrobeScreen::Update() {
  animTime.Update(Time::Delta());
  if (animTime.JustFinished()) {
    RestartIdleTimer();
    Room().Model().SetTrigger(TRIGGER_ANIM_IDLE_RANDOM[curIdleIndex]);
    // The two idles alternate, 0, 1, 0, and the index carries on where it was when the screen is
    // shown again.
    curIdleIndex = (curIdleIndex + 1) % TRIGGER_ANIM_IDLE_RANDOM.size();
  }
  CheckBackKey();
}

void WardrobeScreen::OnDisable() {
  // room_ is emptied before Close runs, so IsShown is already false by then and a second call does
  // nothing.
  if (FittingRoom* room = std::exchange(room_, nullptr)) room->Close();
}

void WardrobeScreen::OnScreenResized() {
  if (IsShown()) ShowPicture();
}

}  // namespace zarvo
