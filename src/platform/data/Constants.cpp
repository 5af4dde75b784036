#include "platform/data/Constants.h"

#include <nlohmann/json.hpp>

#include "platform/base/Error.h"
#include "platform/data/DataFile.h"

namespace zarvo {

void Constants::PutInto(Json& data, const Json& parameters, std::string_view file) {
  if (data.is_structured()) {
    for (Json& entry : data) PutInto(entry, parameters, file);
  } else if (data.is_string() && data.get_ref<const std::string&>().starts_with('$')) {
    const std::string name = data.get_ref<const std::string&>().substr(1);
    data = parameters.contains(name) ? parameters[name] : Find(name, file);
  }
}

const Json& Constants::Find(std::string_view name, std::string_view file) {
  if (tables_.empty()) {
    for (const std::string& table : Resources::List("Constants")) {
      tables_.push_back(Resources::Load<DataFile>("Constants/" + table));
    }
  }
  for (const Asset<DataFile>& table : tables_) {
    if (const auto found = table->Root().find(name); found != table->Root().end()) return *found;
  }
  throw ContentError(file, fmt::format("there is no parameter or constant \"${}\"", name));
}

}  // namespace zarvo
