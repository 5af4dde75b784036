#pragma once

#include <stdexcept>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace zarvo {

// A text that is not what it should be. The message never quotes it, as it may be a player's data.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The JSON object that a text from outside holds. Throws FormatError.
nlohmann::ordered_json ParseJsonObject(std::string_view text);

}  // namespace zarvo
