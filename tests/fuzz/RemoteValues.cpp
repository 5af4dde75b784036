/*
 * Parses the input as remote values and tries each value both as a version to compare and as a
 * game config.
 */
#include "platform/outside/RemoteValues.h"

#include "core/runtime/RecordJson.h"
#include "flow/boot/ForcedUpdate.h"
#include "fuzz/Fuzz.h"
#include "services/remote/RemoteConfigLoader.h"

namespace zarvo {

void Fuzz(std::string_view input) {
  for (const auto& [key, value] : RemoteValues::Parse(input).value_or(StringMap<std::string>())) {
    // Stands outside the try: no exception is allowed here, whatever the value.
    MustUpdate("1.0.0", value, "1.0");
    try {
      RecordJson::Parse<RemoteGameConfig>(value);
    } catch (const FormatError&) {
    }
  }
}

}  // namespace zarvo
