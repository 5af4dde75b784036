/*
 * Defines one plain aggregate for each kind of event. PavixModule fills them by position, and
 * TrackingEventOf reads kId and calls VisitMembers to turn them into the text that is sent. The
 * order of the fields therefore matters to the code that builds a record, and the order of the
 * visits to the output.
 */
#pragma once

#include <string>

#include "core/profile/TrackingRecords.h"
#include "services/telemetry/Dimensions.h"

// The parameters of each kind of event, with its id. They are sent under these names and in this order.
namespace zarvo::Tracking {

struct AchievementUnlockEvent {
  static constexpr int kId = 398137;
  AchievementName achievementName;
  int hardCurrencyEarned;
  int tierComplete;

  // The visitor is a TrackingParameters, whose overloads choose the form by type: an enum goes out
  // as its number and a string in quotes. The quoted names are what is sent, so renaming only the
  // C++ field leaves the output as it was. The method is not const, which is why TrackingEventOf
  // visits a copy.
  void VisitMembers(auto&& visit) {
    visit("achievementName", achievementName);
    visit("hardCurrencyEarned", hardCurrencyEarned);
    visit("tierComplete", tierComplete);
  }
};

struct BandHistoryBookContentsEvent {
  static constexpr int kId = 395608;
  ItemName bookContent;
  int timeSpent;

  void VisitMembers(auto&& visit) {
    visit("bookContent", bookContent);
    visit("timeSpent", timeSpent);
  }
};

struct CurrencySpentEvent {
  static constexpr int kId = 51908;
  // Three ints stand side by side and are filled by position, so swapping two of them would still
  // compile and send the balance as the amount spent.
  int hardCurrencyBalance;
  int hardCurrencySpent;
  int itemAmount;
  ItemName itemName;
  SpendAction spendAction;

  void VisitMembers(auto&& visit) {
    visit("hardCurrencyBalance", hardCurrencyBalance);
    visit("hardCurrencySpent", hardCurrencySpent);
    visit("itemAmount", itemAmount);
    visit("itemName", itemName);
    visit("spendAction", spendAction);
  }
};

struct InventoryStatusEvent {
  static constexpr int kId = 51904;
  GameLanguage gameLanguage;
  int hardCurrencyBalance;
  InventoryTrigger inventoryTrigger;

  void VisitMembers(auto&& visit) {
    visit("gameLanguage", gameLanguage);
    visit("hardCurrencyBalance", hardCurrencyBalance);
    visit("inventoryTrigger", inventoryTrigger);
  }
};

struct ItemEquippedEvent {
  static constexpr int kId = 394681;
  EquipType equipType;
  ItemName itemEquipName;
  // The report made at launch puts TRACKING_ITEM_NAME_NONE here, as no piece was exchanged.
  ItemName itemUnequipName;
  int timeSpent;

  void VisitMembers(auto&& visit) {
    visit("equipType", equipType);
    visit("itemEquipName", itemEquipName);
    visit("itemUnequipName", itemUnequipName);
    visit("timeSpent", timeSpent);
  }
};

struct LoadingTimesEvent {
  static constexpr int kId = 51903;
  ActionName actionName;
  // Whole seconds, cut from the loading clock: 7.9 is sent as 7.
  int timeSpent;

  void VisitMembers(auto&& visit) {
    visit("actionName", actionName);
    visit("timeSpent", timeSpent);
  }
};

struct SettingChangedEvent {
  static constexpr int kId = 394680;
  int music;
  int pushNotifications;
  int sound;

  void VisitMembers(auto&& visit) {
    visit("music", music);
    visit("pushNotifications", pushNotifications);
    visit("sound", sound);
  }
};

// Its fields are those of the record that keeps it when the game is closed during a pause.
struct SingleMissionPlayedEvent : TrackingEventPlayedMission {
  // Only the id is added. The base brings the fields and VisitMembers, so a saved record can be
  // wrapped in braces and sent without copying field by field.
  static constexpr int kId = 51906;
};

struct TutorialInteractionEvent {
  static constexpr int kId = 51833;
  TutorialAction tutorialAction;
  TutorialProgress tutorialProgress;
  TutorialType tutorialType;

  void VisitMembers(auto&& visit) {
    visit("tutorialAction", tutorialAction);
    visit("tutorialProgress", tutorialProgress);
    visit("tutorialType", tutorialType);
  }
};

struct UnlockedEvent {
  static constexpr int kId = 394679;
  Difficulty difficulty;
  ItemName itemName;
  ItemName songName;
  Tours tours;

  void VisitMembers(auto&& visit) {
    visit("difficulty", difficulty);
    visit("itemName", itemName);
    visit("songName", songName);
    visit("tours", tours);
  }
};

struct UserDemographicsInfoEvent {
  static constexpr int kId = 187101;
  // Owns its text, because the sender is handed only a view.
  std::string consentCountry;
  int userAge;
  UserGender userGender;

  void VisitMembers(auto&& visit) {
    visit("consentCountry", consentCountry);
    visit("userAge", userAge);
    visit("userGender", userGender);
  }
};

struct VisitScreenEvent {
  static constexpr int kId = 51909;
  ScreenName screenFrom;
  ScreenName screenTo;

  void VisitMembers(auto&& visit) {
    visit("screenFrom", screenFrom);
    visit("screenTo", screenTo);
  }
};

}  // namespace zarvo::Tracking
