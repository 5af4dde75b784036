#include "platform/data/DataFile.h"

#include <nlohmann/json.hpp>

#include "platform/base/Error.h"
#include "platform/base/OrderedJson.h"
#include "platform/data/Constants.h"

namespace zarvo {
namespace {

// Copying and destroying JSON recurse, so a damaged file must not be able to nest without end.
constexpr int kDeepestNesting = 100;

}  // namespace

std::shared_ptr<DataFile> DataFile::Load(AssetFile file) {
  const auto tooDeep = [&file] { throw ContentError(file.name, "nested too deeply"); };
  auto data = std::make_shared<DataFile>();
  try {
    data->root_ = std::make_shared<Json>(
        ParseOrderedJson(file.bytes, kDeepestNesting, tooDeep, /*ignoreComments=*/true));
  } catch (const Json::exception& error) {
    throw ContentError(file.name, error.what());
  }
  data->name_ = std::move(file.name);
  return data;
}

std::shared_ptr<const Json> DataFile::WithConstants() const {
  auto root = std::make_shared<Json>(*root_);
  Constants().PutInto(*root, Json::object(), name_);
  return root;
}

}  // namespace zarvo
