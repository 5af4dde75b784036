/*
 * Shows a venue's picture and texts and takes its card from locked through ready to unlocked.
 * UpdateInfo sets the status from the venue's record, CheckStatus raises it when the database says
 * so, and PerformedUnlocking runs the unlock and hands over to ViewVenue for the video. The
 * delayed steps share pending_, so one of them at most is waiting at a time.
 */
#include "flow/tour/VenueCover.h"

#include "core/catalogue/Database.h"
#include "core/runtime/GameUtils.h"
#include "core/sprites/ItemSprites.h"
#include "core/text/Localization.h"
#include "flow/display/LabelOrder.h"
#include "flow/state/Game.h"
#include "flow/tour/ViewVenue.h"
#include "performance/sound/SFXManager.h"
#include "platform/anim/Animator.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace zarvo {
namespace {

constexpr std::string_view kReadyState = "Tour_ReadyToUnlock";
constexpr std::string_view kUnlockState = "Tour_Unlock";
constexpr float kReadyDelay = 0.5f;
constexpr float kShortestUnlock = 1;
constexpr int kFirstCityOrder = 13;

}  // namespace

void VenueCover::Describe(Fields& fields) {
  fields.Required("button", button);
  fields.Required("textTour", textTour);
  fields.Required("textCity", textCity);
  fields.Required("textYear", textYear);
  fields.Required("imgCover", imgCover);
  fields.Required("statusUI", statusUI);
  fields.Required("lockStatusUI", lockStatusUI);
  fields.Required("unlockStatusUI", unlockStatusUI);
  fields("hand", hand);
}

void VenueCover::Start() {
  animatorStatus = statusUI->Get<Animator>();
  tour_unlock_lenght = animatorStatus->Length(kUnlockState);
}

void VenueCover::UpdateInfo(const ConcertVenues& venue) {
  const Localization& texts = Localization::Instance();
  imgCover->sprite = Game::Instance().spritesVenue->GetSprite(venue.ID);
  textTour->SetText(texts.GetString(venue.tour));
  textCity->SetText(texts.GetString(venue.venueCity));
  GameUtils::UpdateTextUnderlay(*textCity);
  if (venueIndex == 0) SetLabelOrder(*textCity, kFirstCityOrder);
  textYear->SetText(venue.year);
  status = venue.unlocked ? LOCK_STATUS::UNLOCKED : LOCK_STATUS::LOCK;
  UpdateStatus();
}

void VenueCover::CheckStatus() {
  // ViewVenue::Start gives the map's cards their index. A card on a carousel page keeps -1 and so
  // never changes its status here.
  if (venueIndex == -1) return;
  if (Database::VenuesIsUnlocked(venueIndex)) {
    status = LOCK_STATUS::UNLOCKED;
    SetUnlockUI();
  } else if (!IsAlready() && Database::VenueIsAlready(venueIndex)) {
    // The status changes at once and the look half a second later, so a tap in between already
    // counts. The IsAlready test above keeps a repeated call from restarting the delay.
    status = LOCK_STATUS::ALREADY;
    pending_.Kill();
    pending_ = After(kReadyDelay, [this] {
      UpdateStatus();
      if (animatorStatus) animatorStatus->Play(kReadyState);
    });
  }
}

void VenueCover::PerformedUnlocking() {
  SFXManager::Instance()->Play(Define::SFX::UI_UNLOCK_TOUR);
  // The tap may come before the ready look.
  UpdateStatus();
  animatorStatus->Play(kUnlockState);
  status = LOCK_STATUS::UNLOCKING;
  UpdateStatus();
}

void VenueCover::UpdateStatus() {
  switch (status) {
    case LOCK_STATUS::LOCK:
    case LOCK_STATUS::ALREADY:
      statusUI->SetActive(true);
      lockStatusUI->SetActive(IsLock());
      unlockStatusUI->SetActive(IsAlready());
      break;
    case LOCK_STATUS::UNLOCKING:
      // A length of 0.4 becomes 1 and one of 1.8 stays. The length is still 0 if Start has not
      // run.
      tour_unlock_lenght = std::max(tour_unlock_lenght, kShortestUnlock);
      // A ready animation still waiting would otherwise cut into the unlock animation.
      pending_.Kill();
      pending_ = After(tour_unlock_lenght, [this] { PlayTourVideo(); });
      // UNLOCKING therefore ends within this call. The database learns of the unlock only after
      // the video, in ViewVenue::UnlockVenue.
      status = LOCK_STATUS::UNLOCKED;
      break;
    case LOCK_STATUS::UNLOCKED:
      break;
  }
}

void VenueCover::PlayTourVideo() { viewVenue->PlayTourVideo(); }

}  // namespace zarvo
