#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/DataNode.h"

namespace zarvo {

// One object of a scene or template file, with its includes and overrides worked in. The format is
// described in docs/content/scenes.md.
struct Blueprint {
  // Throws ContentError. Any thread may load.
  static std::shared_ptr<const Blueprint> Load(std::string_view resourcePath);

  std::string name;
  std::string where;               // files and object, for messages
  std::shared_ptr<Json> settings;  // its place, switches and components
  std::vector<std::shared_ptr<Blueprint>> children;
  std::shared_ptr<const void> model;  // the one that it was included from, held so that it loads once
};

}  // namespace zarvo
