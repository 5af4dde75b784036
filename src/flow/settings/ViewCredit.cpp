/*
 * Rolls the credits and plays their music. Enabling fits the rows to the language, starts the
 * first rest and schedules the sounds; Update then drives Roll on the frames when no finger is
 * down. The scroll value runs from 1 at the top to 0 at the bottom.
 */
#include "flow/settings/ViewCredit.h"

#include "core/runtime/GameUtils.h"
#include "core/text/Localization.h"
#include "flow/settings/CreditRows.h"
#include "flow/state/GameEventMgr.h"
#include "performance/sound/SFXManager.h"
#include "platform/device/Input.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/layout/Box.h"

namespace zarvo {
namespace {

constexpr std::string_view pathMusic = "Music/Credits/AMPS_CREDITS";
constexpr float kCrowdFadeIn = 1.5f;

}  // namespace

void ViewCredit::Describe(Fields& fields) {
  fields.Required("scrollRect", scrollRect);
  fields.Required("nameLoc3D", nameLoc3D);
  fields.Required("nameLoc3E", nameLoc3E);
  fields("listTransResize", listTransResize);
}

void ViewCredit::Awake() {
  // FitToLanguage overwrites these heights, so it needs the originals; scaling a fitted height
  // again would add up with each visit.
  for (const Handle<Box>& row : listTransResize) listRootValue.push_back(row->size.y);
}

void ViewCredit::OnEnable() {
  // The first enabling is passed over, so the music and the rolling are set up from the second one
  // on.
  if (std::exchange(isFirst_, false)) return;
  FitToLanguage();
  timeControl.SetDuration(TIME_DELAY);
  isScrollAuto = false;
  SFXManager::Instance()->LoadClipMusic(pathMusic);
  After(TIME_DELAY, PlayMusic);
  After(TIME_PLAY_CROWD_BED, PlayCrowdBed);
}

void ViewCredit::Update() {
  const Touch* finger = Input::Pointer();
  const bool isUserControl = finger && finger->IsDown();
  // A finger that is down holds up the timer as well as the rolling.
  if (!isUserControl) Roll();

  if (!GameUtils::Instance().IsActiveBackKey()) return;
  OnBack();
  SFXManager::Instance()->Play(Define::SFX::UI_MENU_BACK);
  GameEventMgr::SendEvent("go_back");
}

void ViewCredit::OnDisable() {
  KillTweens();
  if (SFXManager* sounds = SFXManager::Instance()) sounds->StopAll();
}

void ViewCredit::OnBack() { scrollRect->SetValue(1); }

void ViewCredit::PlayMusic() { SFXManager::Instance()->PlayMusic(); }

void ViewCredit::PlayCrowdBed() { SFXManager::Instance()->FadeInBG(Define::SFX::CROWD_BED, kCrowdFadeIn); }

void ViewCredit::FitToLanguage() const {
  using enum Language;
  const Language language = Localization::Instance().GetCurrentLanguage();
  for (std::size_t i = 0; i < listTransResize.size(); ++i) {
    listTransResize[i]->size.y = CreditRowHeight(language, static_cast<int>(i), listRootValue[i]);
  }
  nameLoc3D->SetActive(language != Indonesian);
  nameLoc3E->SetActive(language == English || language == French || language == Korean ||
                       language == ChineseSimplified || language == Spanish);
}

// The timer's end means one of two things. Above the bottom it starts the rolling; at the bottom
// it winds the list to the top and rests once more before the next round.
void ViewCredit::Roll() {
  timeControl.Update(Time::Delta());
  if (timeControl.JustFinished()) {
    isScrollAuto = scrollRect->Value() > 0;
    if (!isScrollAuto) {
      OnBack();
      timeControl.Reset();
    }
  }
  if (!isScrollAuto) return;

  // At 0.0001 a frame the whole way takes about 10,000 frames, so its length in seconds depends on
  // the frame rate.
  scrollRect->SetValue(scrollRect->Value() - SCROLL_AUTO);
  if (scrollRect->Value() > 0) return;
  isScrollAuto = false;
  timeControl.Reset();
}

}  // namespace zarvo
