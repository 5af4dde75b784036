#pragma once

#include <optional>

#include "core/runtime/GameUtils.h"
#include "flow/boot/LegalPages.h"

namespace zarvo {

class TextInput;

// Asks a new player for his age and his consent. A child reads the store's requirements first.
class ViewAgeGate final : public Component {
 public:
  void OnAgree();
  void OnAcceptAndPlay();
  void OnPrivacyPolicy() { LegalPages::OpenPrivacyPolicy(); }
  void OnTermsOfUse() { LegalPages::OpenTermsOfUse(); }
  void OnEndUserLicenseAgreement() { LegalPages::OpenEndUserLicenseAgreement(); }
  // The keypad, for a device without a keyboard.
  void OnDigit(int digit);
  void OnErase();

  // Asks again while the field holds no age.
  void ValueChangeCheck();
  void ShowGoogleRequirements();
  void Accept(int temAge);

  void Describe(Fields& fields) override;
  void Expose(Actions& actions) override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  // 0 for an empty field, and nothing for a text that is no whole number.
  std::optional<int> TypedAge() const;

  Handle<TextInput> mInputFieldAge;
  Handle<SceneObject> keypad;
  Handle<SceneObject> mRequestInputAgeTxt, mGoogleRequirementsTxt;
  Handle<SceneObject> mAgreeBtn, mAcceptAndPlayBtn;
  BackKeyGuard backKey_;
};

}  // namespace zarvo
