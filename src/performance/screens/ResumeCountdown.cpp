/*
 * Shows how much of the countdown is left as a digit and a filled image, and passes the resume on
 * to the pause menu unless that was interrupted.
 */
#include "performance/screens/ResumeCountdown.h"

#include "performance/screens/ViewPauseMenu.h"
#include "performance/sound/SFXManager.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace zarvo {

void ResumeCountdown::PlaySFX() { SFXManager::Instance()->Play(Define::SFX::UI_UNPAUSE_321); }

void ResumeCountdown::ResumeGame() {
  if (!pauseMenu->IsIntterupted()) pauseMenu->ResumeGame();
}

void ResumeCountdown::Describe(Fields& fields) {
  fields.Required("pauseMenu", pauseMenu);
  fields.Required("digit", digit_);
  fields.Required("progress", progress_);
  fields("seconds", seconds_);
}

void ResumeCountdown::Expose(Actions& actions) {
  actions("PlaySFX", &ResumeCountdown::PlaySFX);
  actions("ResumeGame", &ResumeCountdown::ResumeGame);
}

void ResumeCountdown::OnAnimated() {
  // Rounds up, so 2.3 seconds left reads 3, and stops at 1, so the digit 0 is not shown.
  digit_->SetNumber(std::max(std::lround(std::ceil(seconds_)), 1L));
  progress_->amount = seconds_ / maximum;
}

}  // namespace zarvo
