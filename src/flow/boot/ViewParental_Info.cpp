/*
 * Shows the parents' notice in one of two roles, fixed when the screen is enabled: a step that
 * must be confirmed before the game starts, or a page opened from the settings. IsDue decides the
 * role, and the OK button and the Escape key lead back accordingly.
 */
#include "flow/boot/ViewParental_Info.h"

#include "core/profile/ProfileMgr.h"
#include "core/text/Localization.h"
#include "flow/popups/AndroidToast.h"
#include "flow/state/Game.h"
#include "flow/state/GameEventMgr.h"
#include "performance/sound/SFXManager.h"
#include "platform/device/Input.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/graphics/Text.h"

namespace zarvo {

bool IsChildInItaly(int age) { return age < 16 && Game::GetCountryCode() == "IT"; }

bool ViewParental_Info::IsDue() {
  ProfileMgr& profile = ProfileMgr::Instance();
  return IsChildInItaly(profile.Age()) && !profile.IsShowedParentInfo();
}

void ViewParental_Info::OnClickOK() {
  if (!isShowAfterAgeGate) return GameEventMgr::SendEvent("parent_to_settings");
  // The flag has to be set before the event, because ViewInit asks IsDue again and would otherwise
  // send the player back here.
  ProfileMgr::Instance().IsShowedParentInfo() = true;
  ProfileMgr::Instance().SaveAgeGate();
  GameEventMgr::SendEvent("parent_to_init");
}

void ViewParental_Info::Describe(Fields& fields) {
  fields.Required("objtTitleParentInfo", objtTitleParentInfo);
  fields.Required("objtTitleDisclaimer", objtTitleDisclaimer);
  fields.Required("mMessageTxt", mMessageTxt);
  fields.Required("scrollbarVertical", scrollbarVertical);
}

void ViewParental_Info::OnEnable() {
  if (std::exchange(isFirst, false)) return;
  // Kept for OnClickOK, which needs to know how the screen was opened.
  isShowAfterAgeGate = IsDue();
  objtTitleParentInfo->SetActive(!isShowAfterAgeGate);
  objtTitleDisclaimer->SetActive(isShowAfterAgeGate);

  std::string_view key = "STR_PARENTAL_ANDROID";
  // A player of 15 in Italy gets the disclaimer while the notice is due and the Italian parental
  // text afterwards; one of 16 gets the general text.
  if (IsChildInItaly(ProfileMgr::Instance().Age())) {
    key = isShowAfterAgeGate ? "STR_GOOGLE_DISCLAIMER_ITALY" : "STR_PARENTAL_ANDROID_ITALY";
  }
  mMessageTxt->SetText(Localization::Instance().GetString(key));
  scrollbarVertical->SetValue(1);
  Game::Instance().SetViewState(Define::VIEW::PARENTAL_INFO);
}

void ViewParental_Info::Update() {
  if (!Input::KeyDown(Key::Escape)) return;
  if (IsDue()) return AndroidToast::ShowCannotBack();
  GameEventMgr::SendEvent("parent_to_settings");
  SFXManager::Instance()->Play(Define::SFX::UI_MENU_BACK);
}

}  // namespace zarvo
