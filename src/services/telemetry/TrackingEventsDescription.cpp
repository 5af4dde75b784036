/*
 * Holds the event catalogue in one global object, which gives out its whole text and finds item
 * ids by label.
 */
#include "services/telemetry/TrackingEventsDescription.h"

#include <nlohmann/json.hpp>

#include "platform/data/DataFile.h"
#include "platform/engine/Global.h"

namespace zarvo {

TrackingEventsDescription::TrackingEventsDescription() {
  const Asset<DataFile> file = Resources::Load<DataFile>("Telemetry/Events");
  json_ = file->Root().dump();
  for (const auto& [id, label] : file->Root().at("dimensions").at("item_name").items()) {
    // A label "Red Hat" under the key "12" is stored as RED_HAT with 12. Each key must parse as a
    // number, since value() throws on an empty result.
    itemIds_.emplace(ReplaceAll(ToUpper(label.get<std::string>()), " ", "_"), ParseNumber<int>(id).value());
  }
}

const std::string& TrackingEventsDescription::JSON() { return Global<TrackingEventsDescription>().json_; }

int TrackingEventsDescription::ItemId(std::string_view member) {
  const StringMap<int>& ids = Global<TrackingEventsDescription>().itemIds_;
  const auto found = ids.find(member);
  return found != ids.end() ? found->second : 0;
}

}  // namespace zarvo
