// The popup, the captions of the two scripted scenes, and the indicator under the play field.

#include "core/runtime/GameUtils.h"
#include "core/text/Localization.h"
#include "flow/popups/MultiUnderlay.h"
#include "flow/tutorial/PopupTutorial.h"
#include "flow/tutorial/TutorialManager.h"
#include "performance/input/LaneKeys.h"
#include "performance/sound/SFXManager.h"
#include "platform/device/Input.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Box.h"
#include "platform/ui/screens/Popups.h"

namespace zarvo {
namespace {

// While the board shows its keys, the indicator rises to this share of the screen's height: above the board,
// whose key caps stay in view.
constexpr float kAboveBoard = 0.65f;

// The text's alpha is set first because the underlay's update is given no alpha of its own.
void SetCaptionAlpha(Text& caption, float alpha) {
  GameUtils::SetColorText(caption, alpha);
  Handle(caption.Object().Get<MultiUnderlay>())->UpdateAlphaImmediate();
}

}  // namespace

// Both strings are localization keys. The step decides whether the popup shows its notes, so
// `tutorial` must already hold the new step when this is called.
void TutorialManager::ShowPopup(std::string_view text, std::string_view textButton, bool showBtnPrev) const {
  auto& popup = Popups::Show<PopupTutorial>(PopupTutorial::kName);
  SFXManager::Instance()->Play(Define::SFX::UI_MESSAGE_POP_UP);
  popup.SetTextContent(Localization::Instance().GetString(text));
  popup.SetTextButton(Localization::Instance().GetString(textButton));
  popup.ShowBtnPrev(showBtnPrev);
  if (tutorial == Define::TUTORIAL::INGAME_POPUP_NOTE_COLOR) popup.ShowNotesActive();
  if (tutorial == Define::TUTORIAL::INGAME_POPUP_NOTE_COLOR_2) popup.ShowNotesDeactive();
}

void TutorialManager::ShowScenario(std::string_view text, bool animText) {
  scenario->SetActive(true);
  // A faded HideScenario leaves the image at alpha 0, so it has to be made opaque again here.
  imgScenario->color.a = 1;
  contentScenario->SetText(text);
  GameUtils::UpdateTextUnderlay(*contentScenario);
  animText ? FadeInText() : SetCaptionAlpha(*contentScenario, 1);
}

void TutorialManager::FadeInText() {
  // The fade starts after a delay of 1, so without this the caption would stand at its old alpha
  // until then. It is fully visible 3 after the call.
  SetCaptionAlpha(*contentScenario, 0);
  // A fade still running would write the same alpha as the new one.
  captionFade_.Kill();
  captionFade_ = Animate(2, [this](float alpha) { SetCaptionAlpha(*contentScenario, alpha); }).SetDelay(1);
}

void TutorialManager::HideScenario(bool fadeOut) {
  captionFade_.Kill();
  if (!fadeOut) return scenario->SetActive(false);
  // Starts from the alpha that the caption has now, as its fade-in may have been cut short: from
  // 0.4 it is at 0.2 half way, with no jump to 1.
  Animate(1, [this, from = contentScenario->color.a](float gone) {
    SetCaptionAlpha(*contentScenario, from * (1 - gone));
  });
  // The image takes longer than the caption, so the scene is switched off at the end of this fade
  // and not of the other.
  captionFade_ = Animate(1.5f, [this](float gone) { imgScenario->color.a = 1 - gone; });
  captionFade_.OnComplete([this] { scenario->SetActive(false); });
}

// The key is copied into a string for the delayed call, since the view passed in may be gone by
// then.
void TutorialManager::ShowTextDelay(std::string_view text, float delayTime) {
  HideText();
  // The text changes once the old one has eased out.
  After(delayTime, [this, key = std::string(text)] { ShowText(key); });
}

void TutorialManager::HideTextDelay(float delayTime) {
  After(delayTime, [this] { HideText(); });
}

// Shows the line that was set last. The key hint is updated at once, which it can be only after
// the plate is active.
void TutorialManager::ShowText() const {
  indicator_->SetActive(true);
  GameUtils::UpdateTextUnderlay(*textIndicator);
  UpdateKeyHint();
}

void TutorialManager::ShowText(std::string_view text) const {
  textIndicator->SetText(Localization::Instance().GetString(text));
  ShowText();
}

void TutorialManager::HideText() const { indicator_->SetActive(false); }

void TutorialManager::UpdateKeyHint() const {
  if (!indicator_->IsActiveSelf()) return;
  // A step without an entry, or a player who is not using the keyboard, gets an empty string,
  // which hides all the caps.
  const auto hint = std::ranges::find(keyHints_, tutorial, &KeyHint::step);
  const std::string_view keys =
      Input::IsKeyboardInUse() && hint != keyHints_.end() ? std::string_view(hint->keys) : "";
  // With keys "DF" and four caps, the first two show D and F and the parents of the others are
  // hidden. Letters beyond the number of caps are not shown.
  for (std::size_t i = 0; i < keyCaps_.size(); ++i) {
    keyCaps_[i]->Object().Parent()->SetActive(i < keys.size());
    if (i < keys.size()) keyCaps_[i]->SetText(keys.substr(i, 1));
  }
  const Vec2 foot(0.5f, LaneKeys::AreShown() ? kAboveBoard : 0);
  Handle(indicator_->Get<Box>())->anchor = {foot, foot};
}

}  // namespace zarvo
