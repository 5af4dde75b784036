/*
 * Builds and schedules the reminders that bring a player back, each worded after that player's own
 * progress. A full restart cancels what is scheduled, writes the three texts from the catalogue,
 * then gives each reminder a fire time and sends it. The number that sending returns is kept both
 * in the object and in the device's key-value store. Texts must be written before a reminder is
 * sent, since sending takes them as they are.
 */
#include "services/reminders/LocalNotification.h"

#include <fmt/core.h>

#include "core/catalogue/Database.h"
#include "core/profile/ProfileMgr.h"
#include "core/text/Localization.h"
#include "flow/state/Game.h"
#include "platform/device/Device.h"
#include "platform/device/KeyValueStore.h"

namespace zarvo {
namespace {

constexpr const char* PN_ID = "vantrelo";
// Days from now, by the same index as the goals in InitNotificationInfo, so the two orders must
// stay in step.
constexpr std::array<int, LocalNotification::kCount> mLocalPushDays = {1, 3, 6};

std::string NotifyKey(int index) { return fmt::format("NotifyID{}", index); }

// How far the player is with one goal, and the word that says so in the reminder.
struct Goal {
  bool reached;
  // The mark that `progress` replaces. The localised text must hold the same mark, or it shows no
  // progress.
  std::string_view placeholder;
  std::string progress;
};

std::string Say(std::string_view key) { return std::string(Localization::Instance().GetString(key)); }

// Takes the last unlocked venue in list order, not the number unlocked: with five venues and 0, 1
// and 3 unlocked, latest is 3 and the goal is open, as 3 + 1 is not 5. With none unlocked it names
// the first; an empty list makes at() throw.
Goal Tours() {
  const std::vector<ConcertVenues>& venues = Database::GetConcertVenues();
  std::size_t latest = 0;
  for (std::size_t i = 0; i < venues.size(); ++i) {
    if (venues[i].unlocked) latest = i;
  }
  return {latest + 1 == venues.size(), "%s", Say(venues.at(latest).tour)};
}

Goal Outfits() {
  int owned = 0, total = 0;
  for (std::size_t member = 0; member < Define::kMemberCount; ++member) {
    for (const Costume& outfit :
         Database::GetCostumeChar(static_cast<Define::COSTUME_CHAR>(member)).costumes) {
      ++total;
      owned += Define::IsOwned(outfit.status);
    }
  }
  // With no outfits at all, 0 equals 0 and the goal counts as reached.
  return {owned == total, "%d1", std::to_string(owned)};
}

Goal Facts() {
  int earned = 0, available = 0;
  const std::vector<SongDifficulty>& difficulties = Database::GetSongDifficulty();
  // The first is the tutorial's.
  for (std::size_t i = 1; i < difficulties.size(); ++i) {
    const ArchiveInfo* section = Database::GetArchiveInfoBySongID(difficulties[i].songID);
    if (!section) continue;
    for (const ArchiveFact* fact :
         {Database::GetArchiveFact(section->ARF_ID_01), Database::GetArchiveFact(section->ARF_ID_02)}) {
      // A fact counts only at the difficulty it asks for. If it requires 3 discs, 2 make it
      // available but not earned, and 3 make it both.
      if (!fact || fact->DIFFICULTY_REQUIRED != difficulties[i].difficult) continue;
      ++available;
      earned += difficulties[i].dicsCollect >= ToInt(fact->DISC_REQUIRED);
    }
  }
  return {earned == available, "%d1", std::to_string(earned)};
}

bool MayRemind() {
  constexpr int kYoungestInItaly = 16;
  ProfileMgr& profile = ProfileMgr::Instance();
  const int age = profile.Age();
  return profile.PushNotificaltion() && !Game::IsApplyKidRule(age) && !Game::IsApplyKidRuleRussian(age) &&
         !(Game::GetCountryCode() == "IT" && age < kYoungestInItaly);
}

}  // namespace

void LocalNotification::AddAllNotifications() {
  ClearAllNotification();
  InitNotificationInfo();
  for (int i = 0; i < kCount; ++i) AddNotification(i, /*isCheat=*/false);
}

void LocalNotification::AddNotification(int index, bool isCheat) {
  // Checked after AddAllNotifications has cancelled the old reminders, so a player who may no
  // longer be reminded ends up with none.
  if (!MayRemind()) return;
  // The debug menu's reminders come from a component whose texts were never built.
  if (isCheat) InitNotificationInfo();
  // Comes first because its at() rejects an index outside 0 to 2 before the unchecked lookups
  // below.
  SetupPN(index);
  const std::chrono::seconds day = isCheat ? std::chrono::seconds(10) : std::chrono::days(1);
  // Index 1 fires after 3 days, or after 30 seconds with `isCheat`.
  mNotification[index].fireTime = Device::Now() + day * mLocalPushDays[index];
  mNotifyID[index] = Notifications::Send(mNotification[index], PN_ID);
  KeyValueStore::SetInt(NotifyKey(index), mNotifyID[index]);
}

void LocalNotification::InitNotificationInfo() {
  const std::array<Goal, kCount> goals = {Tours(), Outfits(), Facts()};
  for (std::size_t i = 0; i < goals.size(); ++i) {
    const Goal& goal = goals[i];
    // The keys count from 1 and the array from 0: index 0 reads STR_PN1_HEADER, then STR_PN1 or
    // STR_COMPLETED_PN1.
    mNotification[i].title = Say(fmt::format("STR_PN{}_HEADER", i + 1));
    mNotification[i].text =
        goal.reached ? Say(fmt::format("STR_COMPLETED_PN{}", i + 1))
                     : ReplaceAll(Say(fmt::format("STR_PN{}", i + 1)), goal.placeholder, goal.progress);
  }
}

void LocalNotification::ClearDeliveredNotification() const {
  if (mIsRegistered) Notifications::RemoveAllDisplayed();
}

void LocalNotification::OnApplicationPause(bool paused) {
  if (!paused) ClearDeliveredNotification();
}

void LocalNotification::SetupPN(int index) {
  // exchange returns the old value, so each object registers the channel on its first call alone.
  if (!std::exchange(mIsRegistered, true)) {
    Notifications::RegisterChannel(
        {.id = PN_ID, .name = "Default Channel", .description = "Generic notifications", .importance = 4});
  }
  Notification& notification = mNotification.at(index);
  notification.largeIcon = "icon_notification";
  notification.smallIcon = "icon_notification_small";
  notification.bigText = true;
  if (KeyValueStore::HasKey(NotifyKey(index))) mNotifyID.at(index) = KeyValueStore::GetInt(NotifyKey(index));
}

}  // namespace zarvo
