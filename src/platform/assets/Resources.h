#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Asset.h"

namespace zarvo {

class Bundle;

// The packaged files: those under "Resources/" in the content folders, and those of the mounted
// bundles. A backslash in a path reads as a slash. Any thread may load.
class Resources {
 public:
  Resources();
  ~Resources();

  // The asset at `path`, which has no extension. Throws ContentError when it is missing or damaged.
  template <class T>
  static Asset<T> Load(std::string_view path) {
    const Loader load = [](AssetFile file) -> Asset<void> { return T::Load(std::move(file)); };
    return std::static_pointer_cast<const T>(LoadOnce(std::string(path).append(T::kExtension), load));
  }

  // As Load, but logs the error and gives null.
  template <class T>
  static Asset<T> TryLoad(std::string_view path) {
    try {
      return Load<T>(path);
    } catch (const std::exception& error) {
      Report(error);
      return nullptr;
    }
  }

  // These take a path with its extension. Read throws ContentError.
  static AssetFile Read(std::string_view file);
  static bool Exists(std::string_view file);

  // The names of the files directly in a packaged folder, sorted and without extensions.
  static std::vector<std::string> List(std::string_view folder);

  // Where a file of the content, such as "StreamingAssets/x", is on disk; empty when it is nowhere.
  static std::string Locate(std::string_view contentPath);

  // Lets the bundle's files be loaded by their names in it, for as long as the caller keeps it.
  static void Mount(const std::shared_ptr<const Bundle>& bundle);

 private:
  using Loader = Asset<void> (*)(AssetFile);
  static Asset<void> LoadOnce(const std::string& file, Loader load);
  static void Report(const std::exception& error);
  static std::shared_ptr<const Bundle> BundleWith(std::string_view file);

  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace zarvo
