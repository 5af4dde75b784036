#pragma once

#include <array>
#include <string_view>

#include "core/Define.h"
#include "core/runtime/Singleton.h"
#include "services/telemetry/Events.h"

namespace zarvo {

// The one way to the telemetry: a builder for each event, the game's values as dimension ids, and the
// clocks that events report. Without a running SDK events are dropped.
class PavixModule final : public Singleton<PavixModule> {
 public:
  // Seconds by member and piece, in the catalogue's orders.
  using WearTimes = std::array<std::array<float, Define::kPieceCount>, Define::kMemberCount>;

  static void SendLoadingTimesEvent(Tracking::ActionName actionName, int timeSpent);
  static void SendSingleMissionPlayedEvent(const Tracking::SingleMissionPlayedEvent& param);
  static void SendUnlockedEvent(Tracking::ItemName songName, Tracking::Difficulty difficulty,
                                Tracking::ItemName itemName, Tracking::Tours tours);
  static void SendItemEquippedEvent(Tracking::ItemName itemEquipName, Tracking::ItemName itemUnequipName,
                                    Tracking::EquipType equipType, int timeSpent);
  static void SendCurrencySpentEvent(int hardCurrencyBalance, int hardCurrencySpent, int itemAmount,
                                     Tracking::ItemName itemName, Tracking::SpendAction spendAction);
  static void SendInventoryStatusEvent(Tracking::GameLanguage gameLanguage, int hardCurrencyBalance,
                                       Tracking::InventoryTrigger inventoryTrigger);
  // A child's age is sent as 0.
  static void SendUserDemographicsInfoEvent(std::string_view consentCountry, int userAge,
                                            Tracking::UserGender userGender);
  static void SendBandHistoryBookContentsEvent(Tracking::ItemName bookContent, int timeSpent);
  static void SendTutorialInteractionEvent(Tracking::TutorialAction tutorialAction,
                                           Tracking::TutorialProgress tutorialProgress,
                                           Tracking::TutorialType tutorialType);
  static void SendVisitScreenEvent(Tracking::ScreenName screenFrom, Tracking::ScreenName screenTo);
  static void SendSettingChangedEvent(int music, int pushNotifications, int sound);
  static void SendAchievementUnlockEvent(Tracking::AchievementName achievementName, int hardCurrencyEarned,
                                         int tierComplete);

  // A value without a row gives 0 where the dimension has that, and its first row where it has not.
  static Tracking::ItemName GetItemNameTracking(std::string_view value);
  static Tracking::ItemName GetSongNameTrackingBySongDifID(std::string_view songDifficultyID);
  static Tracking::Difficulty GetSongDifficultyTracking(Define::GAME_MODE songDiff);
  static Tracking::GameLanguage GetLanguageTracking(Language value);
  static Tracking::TutorialProgress GetTutorialProgressTracking(Define::TUTORIAL value);
  static Tracking::TutorialType GetTutorialTypeTracking(Define::TUTORIAL_TYPE value);
  static Tracking::Tours GetToursTracking(std::string_view value);
  static Tracking::AchievementName GetAchievementNameTracking(Define::ACHIEVEMENT_TYPE value);

  // The clocks run on unscaled time.
  float GetLoadingTimeSpent() const { return mLoadingTimeSpent; }
  void ResetLoadingTimeSpent() { mLoadingTimeSpent = 0; }
  float GetGamePlayTimeSpent() const { return mGamePlayTimeSpent; }
  void ResetGamePlayTimeSpent() { mGamePlayTimeSpent = 0; }
  const WearTimes& GetEquipItemTimeSpentArr() const { return mEquipItemTimeSpentArr; }
  int GetEquipItemTimeSpent(Define::COSTUME_CHAR character, Define::COSTUME_ITEM_TYPE item) const;
  void ResetEquipItemTimeSpent(Define::COSTUME_CHAR character, Define::COSTUME_ITEM_TYPE item);
  void SaveEquipTimeSpentOnLocal(TrackingEquipItemTimeSpent& record) const;

  void Update() override;

 private:
  float mLoadingTimeSpent = 0;
  float mGamePlayTimeSpent = 0;
  WearTimes mEquipItemTimeSpentArr{};
};

}  // namespace zarvo
