#pragma once

#include <chrono>
#include <string>

namespace zarvo {

struct NotificationChannel {
  std::string id, name, description;
  int importance = 3;
};

struct Notification {
  std::string title, text, largeIcon, smallIcon;
  bool bigText = false;
  std::chrono::sys_seconds fireTime;
};

// Reminders that the device shows later. The stand-in lists them in `reminders.json` in the data
// folder; one whose time has come counts as displayed.
class Notifications {
 public:
  static void RegisterChannel(const NotificationChannel& channel);
  // Gives its id.
  static int Send(const Notification& notification, const std::string& channelId);
  static void CancelAllScheduled();
  static void RemoveAllDisplayed();
};

}  // namespace zarvo
