/*
 * Reports a launch: the loading time, the inventory, a mission left unfinished and the time each
 * outfit piece was worn. The two instance methods only schedule their work and return; the lambdas
 * capture nothing and fetch the singletons when they run. The static helpers send at once.
 */
#include "services/telemetry/TrackingManager.h"

#include "core/catalogue/Database.h"
#include "core/profile/ProfileMgr.h"
#include "flow/state/Game.h"
#include "services/telemetry/PavixModule.h"

namespace zarvo {
namespace {

// Gives the SDK time to start.
constexpr float kDelay = 2;

}  // namespace

void TrackingManager::TrackLoadingTime() const {
  After(kDelay, [] {
    using enum Tracking::ActionName;
    PavixModule::SendLoadingTimesEvent(Game::Instance().isFirstlaunch ? FIRST_LAUNCH : NORMAL_LAUNCH,
                                       static_cast<int>(PavixModule::Instance().GetLoadingTimeSpent()));
  });
}

void TrackingManager::TrackStartGame() const {
  After(kDelay, [] {
    ProfileMgr& profile = ProfileMgr::Instance();
    PavixModule::SendInventoryStatusEvent(PavixModule::GetLanguageTracking(profile.Language()),
                                          profile.Coin(),
                                          Tracking::InventoryTrigger::TRACKING_INVENTORY_TRIGGER_GAME_LAUNCH);
    // A difficulty of 0 marks an empty record, so nothing is sent when no mission was left over.
    if (profile.GetTrackingEventPlayedMission().difficulty != 0) TrackEventSingleMissionPlayedInterrupt();
    CheckTrackEquipItem();
  });
}

void TrackingManager::TrackEventSingleMissionPlayedInterrupt() {
  ProfileMgr& profile = ProfileMgr::Instance();
  PavixModule::SendSingleMissionPlayedEvent({profile.GetTrackingEventPlayedMission()});
  // Must follow the send, which reads this record; clearing it keeps the same mission from being
  // reported again at the next launch.
  profile.ResetTrackingEventPlayedMission();
}

void TrackingManager::CheckTrackEquipItem() {
  for (std::size_t i = 0; i < Define::kMemberCount; ++i) {
    const auto member = static_cast<Define::COSTUME_CHAR>(i);
    // A member whose index has no costume is passed over.
    if (const Costume* worn = Database::GetCostume(member, ProfileMgr::Instance().GetCostumeIndex(member)))
      TrackEquipItem(*worn);
  }
}

void TrackingManager::TrackEquipItem(const Costume& equipCostume) {
  constexpr auto kNothing = Tracking::ItemName::TRACKING_ITEM_NAME_NONE;
  constexpr float kLongest = 1e9;  // the stored seconds may be anything
  // These are the times saved in the profile, not the running clocks of PavixModule.
  const CostumeItemType& worn =
      ProfileMgr::Instance().GetEquipTimeSpentArr().at(Index(equipCostume.character));
  for (std::size_t slot = 0; slot < Define::kPieceCount; ++slot) {
    const auto item = PavixModule::GetItemNameTracking(
        GetItemID(equipCostume, static_cast<Define::COSTUME_ITEM_TYPE>(slot)));
    // The clamp comes before the cast because converting a float too large for an int is
    // undefined. A negative time becomes 0, 75.6 becomes 75, and 0.8 becomes 0 and is not sent.
    const int seconds = static_cast<int>(std::clamp(worn.itemTypeList[slot], 0.0f, kLongest));
    if (seconds > 0 && item != kNothing) {
      PavixModule::SendItemEquippedEvent(item, kNothing, Tracking::EquipType::TRACKING_EQUIP_TYPE_QUIT_GAME,
                                         seconds);
    }
  }
}

// The reference points into the costume, so it must not outlive it.
const std::string& TrackingManager::GetItemID(const Costume& costume, Define::COSTUME_ITEM_TYPE id) {
  return costume.costumeItemIDs.at(Index(id));
}

}  // namespace zarvo
