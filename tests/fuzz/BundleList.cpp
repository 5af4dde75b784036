/*
 * Parses arbitrary input as a bundle list and checks what every accepted list must keep to; input
 * that is refused ends the run quietly.
 */
#include "fuzz/Fuzz.h"
#include "services/downloads/AssetBundleData.h"

namespace zarvo {

void Fuzz(std::string_view input) {
  const std::optional<AssetBundleData> data = AssetBundleData::Parse(input);
  if (!data) return;
  for (const AssetBundleInfo& bundle : data->list) {
    // The length of 4 is needed to include the null character, at which a plain string would end.
    Require(
        !bundle.name.empty() && bundle.name.find_first_of(std::string_view("./\\\0", 4)) == bundle.name.npos,
        "a name stays in the data folder and off its other files");
  }
  const std::optional<AssetBundleData> again = AssetBundleData::Parse(data->ToJson());
  Require(again && again->ToJson() == data->ToJson(), "a list that was written can be read");
}

}  // namespace zarvo
