/*
 * Runs the popups that ask for a rating, offer the support and demand an update. PopupRating stops
 * time and hands over either to the store or to PopupFeedback, and each way out of the two settles
 * whether the player is asked again. Time has to run again when the last of them closes, so
 * whichever ends the chain sets the scale back to 1.
 */
#include "flow/popups/StorePopups.h"

#include "core/Define.h"
#include "core/profile/ProfileMgr.h"
#include "flow/boot/LegalPages.h"
#include "flow/popups/AndroidToast.h"
#include "flow/state/Game.h"
#include "flow/state/RatingDate.h"
#include "performance/sound/SFXManager.h"
#include "platform/device/Device.h"
#include "platform/device/Input.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/screens/Popups.h"

namespace zarvo {
namespace {

constexpr int kMostStarsForFeedback = 3;
// The game asks for a rating this often at most.
constexpr int kMostPrompts = 2;

void NeverAskAgain() {
  // Filling the counter to its limit uses up the prompts that are left. It is saved at once, so
  // the answer is already kept when OnClickRate goes on to open the store.
  ProfileMgr::Instance().CounterPopupRating() = kMostPrompts;
  ProfileMgr::Instance().Save();
}

// The date is stored with the next save.
void AskAgainLater() { ProfileMgr::Instance().DatePopupRating() = FormatRatingDate(Device::Now()); }

void RefuseBackKey() {
  if (Input::KeyDown(Key::Escape)) AndroidToast::ShowCannotBack();
}

}  // namespace

void PopupRating::SelectStar(int count) {
  numStar = count;
  for (int i = 0; i < std::ssize(listBtnStar); ++i) {
    // A count of 3 lights the stars at 0, 1 and 2 and darkens the rest, so a lower second choice
    // also takes stars back.
    listBtnStar[i]->Object().Get<Image>()->sprite = i < count ? sprStarOn : sprStarOff;
  }
  btnRate->interactable = true;
  SFXManager::Instance()->Play(Define::SFX::UI_MENU_SCROLL);
}

void PopupRating::OnClickRate() {
  if (numStar > kMostStarsForFeedback) {
    Time::SetScale(1);
    NeverAskAgain();
    Device::OpenUrl(Define::ANDROID_STORE);
  } else {
    // Time stays stopped and the profile untouched here, because PopupFeedback does both parts
    // when it is answered.
    Popups::Show(Define::POPUP_FEEDBACK);
  }
  Hide();
}

void PopupRating::OnClickLater() {
  Time::SetScale(1);
  AskAgainLater();
  Hide();
}

void PopupRating::Hide() { Popups::Hide(Define::POPUP_RATING); }

void PopupRating::Describe(Fields& fields) {
  fields.Required("listBtnStar", listBtnStar);
  fields.Required("btnRate", btnRate);
  fields.Required("sprStarOn", sprStarOn);
  fields.Required("sprStarOff", sprStarOff);
}

void PopupRating::Expose(Actions& actions) {
  actions("OnClickRate", &PopupRating::OnClickRate);
  actions("OnClickLater", &PopupRating::OnClickLater);
}

void PopupRating::OnEnable() {
  for (int i = 0; i < std::ssize(listBtnStar); ++i)
    listBtnStar[i]->onClick.Add(*this, [this, i] { SelectStar(i + 1); });
  Time::SetScale(0);
  // Locked until SelectStar runs, so that no rating is sent before a star is picked in this
  // showing.
  btnRate->interactable = false;
  Game::Instance().EnableTouch();
}

void PopupRating::Update() { RefuseBackKey(); }

void PopupFeedback::OnClickFeedback() {
  NeverAskAgain();
  LegalPages::OpenCustomerCare();
  Hide();
}

void PopupFeedback::OnClickLater() {
  AskAgainLater();
  Hide();
}

void PopupFeedback::Hide() {
  Time::SetScale(1);
  Popups::Hide(Define::POPUP_FEEDBACK);
}

void PopupFeedback::Expose(Actions& actions) {
  actions("OnClickFeedback", &PopupFeedback::OnClickFeedback);
  actions("OnClickLater", &PopupFeedback::OnClickLater);
}

void PopupFeedback::Update() {
  if (!Input::KeyDown(Key::Escape)) return;
  // The back key counts as "later", so the date is renewed and time runs again.
  OnClickLater();
  SFXManager::Instance()->Play(Define::SFX::UI_MENU_BACK);
}

void PopupUpdate::OnUpdate() { Device::OpenUrl(Define::ANDROID_STORE); }

void PopupUpdate::Update() { RefuseBackKey(); }

}  // namespace zarvo
