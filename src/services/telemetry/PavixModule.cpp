/*
 * Turns each call into a record of Events.h, wraps it as a tracking event and passes it to the SDK
 * manager, or drops it when there is no manager. The senders are static and touch no state. The
 * clocks belong to the instance: Update advances them, callers read and reset them, and sending an
 * event resets none of them.
 */
#include "services/telemetry/PavixModule.h"

#include "flow/state/Game.h"
#include "services/sdk/PublishingSDKManager.h"
#include "services/telemetry/TrackingEvent.h"

namespace zarvo {
namespace {

// Record is deduced from the argument, so the type named before the braces decides which id and
// fields go out. The event is a temporary that lives only until SendEvent returns.
template <class Record>
void Send(Record record) {
  if (const auto* sdk = PublishingSDKManager::Instance())
    sdk->SendEvent(TrackingEventOf<Record>(std::move(record)));
}

}  // namespace

using namespace Tracking;

void PavixModule::SendLoadingTimesEvent(ActionName actionName, int timeSpent) {
  Send(LoadingTimesEvent{actionName, timeSpent});
}

void PavixModule::SendSingleMissionPlayedEvent(const SingleMissionPlayedEvent& param) { Send(param); }

void PavixModule::SendUnlockedEvent(ItemName songName, Difficulty difficulty, ItemName itemName,
                                    Tours tours) {
  // The record's order is not that of the parameters: the song comes first in the call and third
  // here. Both names are of type ItemName, so the compiler would not notice a swap.
  Send(UnlockedEvent{difficulty, itemName, songName, tours});
}

void PavixModule::SendItemEquippedEvent(ItemName itemEquipName, ItemName itemUnequipName, EquipType equipType,
                                        int timeSpent) {
  Send(ItemEquippedEvent{equipType, itemEquipName, itemUnequipName, timeSpent});
}

void PavixModule::SendCurrencySpentEvent(int hardCurrencyBalance, int hardCurrencySpent, int itemAmount,
                                         ItemName itemName, SpendAction spendAction) {
  Send(CurrencySpentEvent{hardCurrencyBalance, hardCurrencySpent, itemAmount, itemName, spendAction});
}

void PavixModule::SendInventoryStatusEvent(Tracking::GameLanguage gameLanguage, int hardCurrencyBalance,
                                           InventoryTrigger inventoryTrigger) {
  Send(InventoryStatusEvent{gameLanguage, hardCurrencyBalance, inventoryTrigger});
}

void PavixModule::SendUserDemographicsInfoEvent(std::string_view consentCountry, int userAge,
                                                UserGender userGender) {
  constexpr int kYoungestTold = 13;
  // The fixed limit comes first and CheckCOPPA can only widen the group. An age of 12 is sent as 0
  // without asking it; 13 is sent as 13 unless CheckCOPPA holds for it.
  const bool child = userAge < kYoungestTold || Game::CheckCOPPA(userAge);
  Send(UserDemographicsInfoEvent{std::string(consentCountry), child ? 0 : userAge, userGender});
}

void PavixModule::SendBandHistoryBookContentsEvent(ItemName bookContent, int timeSpent) {
  Send(BandHistoryBookContentsEvent{bookContent, timeSpent});
}

void PavixModule::SendTutorialInteractionEvent(TutorialAction tutorialAction,
                                               TutorialProgress tutorialProgress, TutorialType tutorialType) {
  Send(TutorialInteractionEvent{tutorialAction, tutorialProgress, tutorialType});
}

void PavixModule::SendVisitScreenEvent(ScreenName screenFrom, ScreenName screenTo) {
  Send(VisitScreenEvent{screenFrom, screenTo});
}

void PavixModule::SendSettingChangedEvent(int music, int pushNotifications, int sound) {
  Send(SettingChangedEvent{music, pushNotifications, sound});
}

void PavixModule::SendAchievementUnlockEvent(AchievementName achievementName, int hardCurrencyEarned,
                                             int tierComplete) {
  Send(AchievementUnlockEvent{achievementName, hardCurrencyEarned, tierComplete});
}

int PavixModule::GetEquipItemTimeSpent(Define::COSTUME_CHAR character, Define::COSTUME_ITEM_TYPE item) const {
  // Cuts to whole seconds, so 59.9 gives 59. Using at() makes a member or piece outside the table
  // throw instead of reading past it.
  return static_cast<int>(mEquipItemTimeSpentArr.at(Index(character)).at(Index(item)));
}

void PavixModule::ResetEquipItemTimeSpent(Define::COSTUME_CHAR character, Define::COSTUME_ITEM_TYPE item) {
  mEquipItemTimeSpentArr.at(Index(character)).at(Index(item)) = 0;
}

// Overwrites the record's times with the running ones and leaves the clocks going. The copy does
// not check its destination, so itemTypeList must have room for kPieceCount entries.
void PavixModule::SaveEquipTimeSpentOnLocal(TrackingEquipItemTimeSpent& record) const {
  for (std::size_t member = 0; member < Define::kMemberCount; ++member) {
    std::ranges::copy(mEquipItemTimeSpentArr[member], record.mEquipTimeSpentArr[member].itemTypeList.begin());
  }
}

void PavixModule::Update() {
  // Read once, so that all the clocks advance by the same amount.
  const float seconds = Time::UnscaledDelta();
  mLoadingTimeSpent += seconds;
  mGamePlayTimeSpent += seconds;
  for (auto& pieces : mEquipItemTimeSpentArr) {
    // Every piece of every member gains the time, whatever is worn, so an entry means the seconds
    // since its last reset.
    for (float& worn : pieces) worn += seconds;
  }
}

}  // namespace zarvo
