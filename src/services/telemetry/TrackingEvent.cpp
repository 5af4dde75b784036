/*
 * Builds an event's JSON as text: ToString lets the event write its fields into a fresh
 * TrackingParameters, then frames them with the id.
 */
#include "services/telemetry/TrackingEvent.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace zarvo {

void TrackingParameters::operator()(std::string_view name, int value) { Add(name, std::to_string(value)); }

void TrackingParameters::operator()(std::string_view name, double value) {
  Add(name, nlohmann::json(value).dump());
}

void TrackingParameters::operator()(std::string_view name, std::string_view value) {
  // Malformed UTF-8 is replaced instead of throwing, and letters outside ASCII stay unescaped.
  Add(name,
      nlohmann::json(value).dump(-1, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace));
}

void TrackingParameters::Add(std::string_view name, std::string_view json) {
  // The name is not escaped and the value must already be JSON.
  text_ += fmt::format("{}\"{}\":{}", text_.empty() ? "" : ",", name, json);
}

std::string TrackingEvent::ToString() const {
  TrackingParameters parameters;
  Write(parameters);
  return fmt::format("{{\n\"id\":{},\n\"parameters\":{{{}}}\n}}", GetID(), parameters.Text());
}

}  // namespace zarvo
