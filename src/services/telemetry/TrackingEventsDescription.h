#pragma once

#include <string>
#include <string_view>

#include "platform/base/Strings.h"

namespace zarvo {

// The catalogue of events and dimension tables, "Telemetry/Events".
class TrackingEventsDescription {
 public:
  TrackingEventsDescription();

  // As the SDK is given it.
  static const std::string& JSON();
  // The id of the row of "item_name" whose label, in capitals and with underscores for spaces, is
  // `member`; 0 for none.
  static int ItemId(std::string_view member);

 private:
  std::string json_;
  StringMap<int> itemIds_;
};

}  // namespace zarvo
