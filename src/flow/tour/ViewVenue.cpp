/*
 * Builds the venue map, keeps its disc bar up to date and carries a venue through its unlock. A
 * tap on a ready card starts its animation, which calls PlayTourVideo; TourVideoIsFinished then
 * records the unlock and checks the next card. newUnlockIdx links these steps and is -1 when no
 * unlock is under way. One index serves the cards, the database's venues and the markers, so all
 * three must keep the same order.
 */
#include "flow/tour/ViewVenue.h"

#include "career/achievements/AchievementManager.h"
#include "core/catalogue/Database.h"
#include "core/profile/ProfileMgr.h"
#include "core/runtime/GameUtils.h"
#include "flow/display/Marker.h"
#include "flow/popups/AndroidToast.h"
#include "flow/state/Game.h"
#include "flow/state/GameEventMgr.h"
#include "flow/tour/TourRules.h"
#include "flow/tour/VenueCover.h"
#include "flow/tutorial/TutorialManager.h"
#include "performance/sound/SFXManager.h"
#include "platform/device/Input.h"
#include "platform/scene/Templates.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/layout/Box.h"
#include "services/telemetry/PavixModule.h"

namespace zarvo {
namespace {

void ReportUnlock(const ConcertVenues& venue) {
  constexpr auto kNoItem = Tracking::ItemName::TRACKING_ITEM_NAME_NONE;
  constexpr auto kEasy = Tracking::Difficulty::TRACKING_DIFFICULTY_EASY;
  // A venue with songs is reported twice, first by its first song and then by its tour; one
  // without songs is reported only by its tour.
  if (const auto songs = Database::GetSongInVenues(venue.ID); !songs.empty()) {
    PavixModule::SendUnlockedEvent(PavixModule::GetItemNameTracking(songs.front()->songName), kEasy, kNoItem,
                                   Tracking::Tours::TRACKING_TOURS_NONE);
  }
  PavixModule::SendUnlockedEvent(kNoItem, kEasy, kNoItem, PavixModule::GetToursTracking(venue.ID));
}

}  // namespace

void ViewVenue::Describe(Fields& fields) {
  fields.Required("cardTemplate", cardTemplate_);
  fields.Required("scrollRect", scrollRect);
  fields.Required("venueContainer", venueContainer);
  fields.Required("markerContainer", markerContainer);
  fields.Required("barBG", barBG);
  fields.Required("barFill", barFill);
  fields.Required("barFillDisc", barFillDisc);
  fields.Required("textCurrentDisc", textCurrentDisc);
  fields.Required("transTitle", transTitle);
}

void ViewVenue::OnEnable() {
  if (!Game::Instance().m_IsInitData) return;
  GameUtils::ScaleTitle(*transTitle);
  Game::Instance().SetViewState(Define::VIEW::VENUE);
  TutorialManager::Instance()->UpdateState();
  UpdateBar();
  // The list is empty until Start has filled it, so an earlier call passes over the cards, and
  // Start fills them itself.
  for (const Handle<VenueCover>& card : listVenue) card->UpdateInfo(Database::GetConcertVenues()[card->ID()]);
  UpdateScrolling();
}

void ViewVenue::Start() {
  for (const ConcertVenues& venue : Database::GetConcertVenues()) {
    const int index = static_cast<int>(listVenue.size());
    VenueCover& card = Instantiate(*cardTemplate_, venueContainer);
    card.Object().SetName(venue.ID);
    card.viewVenue = this;
    // The index has to be set before UpdateInfo and CheckStatus, which both read it.
    card.venueIndex = index;
    listVenue.emplace_back(&card);
    card.UpdateInfo(venue);
    card.button->onClick.Add(*this, [this, index] { OnClickVenue(index); });

    // The container needs a marker for each venue, in the order of the venues.
    Handle(markerContainer->Children().at(index)->Get<Marker>())
        ->numberDisc->SetNumber(venue.discRequirement);
    listDiscRequire.push_back(venue.discRequirement);
    card.CheckStatus();
  }
  UpdateScrolling();
  // The bar needs the requirements of all venues, so it is updated only after the loop.
  UpdateBar();
}

void ViewVenue::Update() {
  // The key is left alone while the tour's video is in view.
  if (!Input::KeyDown(Key::Escape) || Game::Instance().viewState == Define::VIEW::VIDEO) return;
  if (TutorialManager::IsStepInMenu()) return AndroidToast::ShowCannotBack();
  GameEventMgr::SendEvent("go_back");
  SFXManager::Instance()->Play(Define::SFX::UI_MENU_BACK);
}

void ViewVenue::OnClickVenue(int index) {
  VenueCover& card = *listVenue.at(index);
  if (card.IsLock()) return SFXManager::Instance()->Play(Define::SFX::UI_LOCKED);
  if (card.IsAlready()) {
    // Kept for PlayTourVideo and TourVideoIsFinished, which are called later without an index.
    newUnlockIdx = index;
    return card.PerformedUnlocking();
  }
  // Once its unlock has begun, a card counts as neither locked nor ready, though the database is
  // changed only after the video. Taps in that time end here.
  if (!Database::VenuesIsUnlocked(index)) return;

  Game& game = Game::Instance();
  // For venue 2, a last page of 5 is kept because 5 / 2 = 2, while a last page of 1 is replaced by
  // 2 * 2 = 4.
  game.mSongIndex = PageForVenue(index, game.mSongIndex);
  game.SetStadiumIndex(index);
  GameEventMgr::SendEvent("play_game");
  SFXManager::Instance()->Play(Define::SFX::UI_MENU_SELECT);
}

void ViewVenue::PlayTourVideo() {
  Game::Instance().venueID = Database::GetConcertVenues().at(newUnlockIdx).ID;
  GameEventMgr::SendEvent("Venue_go_video");
}

void ViewVenue::TourVideoIsFinished() {
  // The end of a video that belongs to no unlock changes nothing.
  if (newUnlockIdx == -1) return;
  UnlockVenue();
  listVenue[newUnlockIdx]->SetUnlockUI();
  // The last venue has no successor to check.
  if (const auto* next = FindAt(listVenue, newUnlockIdx + 1)) (*next)->CheckStatus();
  // Cleared last, because every step above reads it.
  newUnlockIdx = -1;
}

void ViewVenue::UpdateBar() {
  const int discs = Database::GetCurrentDisc();
  textCurrentDisc->SetNumber(discs);
  // Both parts of the bar get the same width, which is 0 while no requirements are listed.
  barFill->size.x = barFillDisc->size.x = DiscBarWidth(listDiscRequire, discs, barBG->Size().x);
}

void ViewVenue::UpdateScrolling() {
  // Called on each enabling, so dragging comes back once the tutorial has left the venue step.
  scrollRect->draggable = !TutorialManager::IsVenue();
  if (!TutorialManager::IsVenue() || listVenue.empty()) return;
  // The card that the hand points at has to be in view.
  scrollRect->SetValue(0);
  TutorialManager::Instance()->SetObjectWithHand(listVenue.front()->Object(), *listVenue.front()->hand);
}

void ViewVenue::UnlockVenue() {
  ReportUnlock(Database::GetConcertVenues()[newUnlockIdx]);
  Database::SetUnlockConcertVenuesByIndex(newUnlockIdx, true);
  ProfileMgr& profile = ProfileMgr::Instance();
  const int before = profile.ToursUnlocked();
  // The check takes the count before and after, such as 3 and 4, and runs while the profile still
  // holds the old one.
  AchievementManager::Instance().CheckNewAchievement(Define::ACHIEVEMENT_TYPE::UNLOCK_TOURS, before,
                                                     before + 1);
  profile.ToursUnlocked() = before + 1;
  // Saved after the count is raised, so that the new number is stored.
  profile.Save();
  if (TutorialManager::Tutorial() == Define::TUTORIAL::VENUE_TAP_TARGET)
    TutorialManager::Instance()->UpdateHandObjectUIVenue();
}

}  // namespace zarvo
