/*
 * Asks for the player's age and lets the game go on once one of at least 1 is given. OnAgree
 * accepts an adult at once, but shows a child the extra notice first, and OnAcceptAndPlay then
 * finishes the job. Both ways meet in Accept, which stores the age and the consent, starts the
 * publishing SDK and picks the next screen.
 */
#include "flow/boot/ViewAgeGate.h"

#include "core/profile/ProfileMgr.h"
#include "flow/boot/ViewParental_Info.h"
#include "flow/popups/AndroidToast.h"
#include "flow/state/Game.h"
#include "flow/state/GameEventMgr.h"
#include "platform/ui/controls/TextInput.h"
#include "platform/ui/screens/Popups.h"
#include "services/telemetry/PavixModule.h"

namespace zarvo {
namespace {

constexpr float kDemographicsDelay = 1;
constexpr std::size_t kAgeDigits = 3;

}  // namespace

std::optional<int> ViewAgeGate::TypedAge() const {
  const std::string_view text = Trim(mInputFieldAge->GetText());
  // An empty field counts as age 0, while text that is not a number gives no value.
  // ValueChangeCheck therefore shows the request for the first and leaves it as it is for the
  // second.
  return text.empty() ? 0 : ParseNumber<int>(text);
}

void ViewAgeGate::ValueChangeCheck() {
  if (const std::optional<int> age = TypedAge()) mRequestInputAgeTxt->SetActive(*age < 1);
}

void ViewAgeGate::OnAgree() {
  ValueChangeCheck();
  const int age = TypedAge().value_or(0);
  if (age < 1) return;
  // Locked so that OnAcceptAndPlay, which reads the field again, finds the age that was judged
  // here. ShowGoogleRequirements hides the keypad for the same span.
  mInputFieldAge->interactable = false;
  // One matching rule is enough. Nothing is stored for a child until the notice is accepted.
  const bool isChild =
      Game::CheckCOPPA(age) || Game::IsApplyKidRule_RotW(age) || Game::IsApplyKidRuleRussian(age);
  isChild ? ShowGoogleRequirements() : Accept(age);
}

void ViewAgeGate::OnAcceptAndPlay() {
  if (const int age = TypedAge().value_or(0); age >= 1) Accept(age);
}

void ViewAgeGate::OnDigit(int digit) {
  // The digit is appended and the text then cut to three characters, so "12" and 5 give "125" and
  // a further digit is dropped.
  mInputFieldAge->SetText((mInputFieldAge->GetText() + std::to_string(digit)).substr(0, kAgeDigits));
  ValueChangeCheck();
}

void ViewAgeGate::OnErase() {
  std::string text = mInputFieldAge->GetText();
  // pop_back on an empty string is undefined, hence the check.
  if (!text.empty()) text.pop_back();
  mInputFieldAge->SetText(text);
}

void ViewAgeGate::ShowGoogleRequirements() {
  keypad->SetActive(false);
  mAgreeBtn->SetActive(false);
  mGoogleRequirementsTxt->SetActive(true);
  mAcceptAndPlayBtn->SetActive(true);
}

void ViewAgeGate::Accept(int temAge) {
  ProfileMgr& profile = ProfileMgr::Instance();
  profile.SetAge(temAge);
  Game::InitPublishingSDK();
  // The age is captured by value because the callback runs after Accept has returned. Countries
  // other than Italy are reported only as "Other".
  After(kDemographicsDelay, [temAge] {
    PavixModule::SendUserDemographicsInfoEvent(Game::GetCountryCode() == "IT" ? "IT" : "Other", temAge,
                                               Tracking::UserGender::TRACKING_USER_GENDER_NOT_SHARED);
  });
  profile.IsAgreed() = true;
  // Comes after both the age and the agreement are set, so that the profile holds them when it is
  // saved.
  profile.SaveAgeGate();
  // A child in Italy goes through the parents' screen before the game's start; everyone else goes
  // straight on.
  GameEventMgr::SendEvent(IsChildInItaly(temAge) ? "age_gate_to_parent_info" : "age_gate_to_init");
  Popups::Hide("PopupConsent");
}

void ViewAgeGate::Describe(Fields& fields) {
  fields.Required("mInputFieldAge", mInputFieldAge);
  fields.Required("keypad", keypad);
  fields.Required("mRequestInputAgeTxt", mRequestInputAgeTxt);
  fields.Required("mGoogleRequirementsTxt", mGoogleRequirementsTxt);
  fields.Required("mAgreeBtn", mAgreeBtn);
  fields.Required("mAcceptAndPlayBtn", mAcceptAndPlayBtn);
}

void ViewAgeGate::Expose(Actions& actions) {
  actions("OnAgree", &ViewAgeGate::OnAgree);
  actions("OnAcceptAndPlay", &ViewAgeGate::OnAcceptAndPlay);
  actions("OnPrivacyPolicy", &ViewAgeGate::OnPrivacyPolicy);
  actions("OnTermsOfUse", &ViewAgeGate::OnTermsOfUse);
  actions("OnEndUserLicenseAgreement", &ViewAgeGate::OnEndUserLicenseAgreement);
  actions("OnDigit", &ViewAgeGate::OnDigit);
  actions("OnErase", &ViewAgeGate::OnErase);
}

void ViewAgeGate::OnEnable() { Game::Instance().SetViewState(Define::VIEW::AGE_GATE); }

void ViewAgeGate::Start() {
  mRequestInputAgeTxt->SetActive(false);
  mGoogleRequirementsTxt->SetActive(false);
  mAcceptAndPlayBtn->SetActive(false);
  mInputFieldAge->onEndEdit.Add(*this, [this] { ValueChangeCheck(); });
  // Typed keys end no edit, so the request goes as soon as an age is there, as it does for the keypad.
  mInputFieldAge->onChange.Add(*this, [this] {
    if (TypedAge().value_or(0) >= 1) mRequestInputAgeTxt->SetActive(false);
  });
}

void ViewAgeGate::Update() {
  // This screen has its own key reader, unlike the archive's views, so it must be updated each
  // frame before it is asked.
  backKey_.Update();
  if (backKey_.IsActiveBackKey()) AndroidToast::ShowCannotBack();
}

}  // namespace zarvo
