#pragma once

#include <memory>
#include <string>

namespace zarvo {

// A loaded picture, sound, model or table. It stays in memory while anything holds it.
//
// An asset class T says how it is stored and read:
//   static constexpr std::string_view kExtension = ".png";
//   static std::shared_ptr<T> Load(AssetFile file);  // on any thread; throws ContentError
template <class T>
using Asset = std::shared_ptr<const T>;

struct AssetFile {
  std::string name;  // the path with its extension, for messages
  std::string bytes;
};

}  // namespace zarvo
