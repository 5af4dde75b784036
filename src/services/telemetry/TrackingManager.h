#pragma once

#include <string>

#include "core/define/Career.h"
#include "core/runtime/Singleton.h"

namespace zarvo {

struct Costume;

// Sends the events of a launch, a moment after it, and what the last run left unsent.
class TrackingManager final : public Singleton<TrackingManager> {
 public:
  void TrackLoadingTime() const;
  void TrackStartGame() const;

  static void TrackEventSingleMissionPlayedInterrupt();
  static void CheckTrackEquipItem();
  static void TrackEquipItem(const Costume& equipCostume);
  static const std::string& GetItemID(const Costume& costume, Define::COSTUME_ITEM_TYPE id);
};

}  // namespace zarvo
