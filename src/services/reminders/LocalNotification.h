#pragma once

#include <array>

#include "platform/outside/Notifications.h"
#include "platform/scene/Component.h"

namespace zarvo {

// Three reminders for a player who stays away, each naming a goal: the tour, outfits and the archive.
// Children, and those who have switched reminders off, get none.
class LocalNotification final : public Component {
 public:
  static constexpr int kCount = 3;

  // Starts all three over from now.
  void AddAllNotifications();
  // With `isCheat` a day counts as ten seconds.
  void AddNotification(int index, bool isCheat);
  void InitNotificationInfo();
  static void ClearAllNotification() { Notifications::CancelAllScheduled(); }
  void ClearDeliveredNotification() const;

  void OnApplicationPause(bool paused) override;

 private:
  void SetupPN(int index);

  std::array<Notification, kCount> mNotification;
  std::array<int, kCount> mNotifyID{};  // as the device last numbered each reminder
  bool mIsRegistered = false;
};

}  // namespace zarvo
