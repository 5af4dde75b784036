#pragma once

#include <string_view>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/data/DataNode.h"

namespace zarvo {

class DataFile;

// The named values of the tables under "Constants/": colours, sizes and layers that many data files
// share. A text "$name" in a data file stands for the value of that name.
class Constants {
 public:
  // Replaces every "$name" in `data`, looking in the table `parameters` first. Throws ContentError.
  void PutInto(Json& data, const Json& parameters, std::string_view file);

 private:
  const Json& Find(std::string_view name, std::string_view file);

  std::vector<Asset<DataFile>> tables_;  // loaded when the first name is asked for
};

}  // namespace zarvo
