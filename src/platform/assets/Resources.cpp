/*
 * Finds packaged files by name, in the mounted bundles first and then in the content folders, and
 * shares each asset loaded from them. A load looks for a live copy in the cache, and otherwise
 * reads and decodes the file and leaves a weak reference there. The cache and the list of bundles
 * belong to the one global Resources and share a mutex, which is held for looking up and storing
 * but not during the reading or decoding.
 */
#include "platform/assets/Resources.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <set>

#include "platform/assets/Bundle.h"
#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/engine/EngineOptions.h"
#include "platform/engine/Global.h"
#include "platform/engine/Log.h"

namespace zarvo {
namespace {

std::string WithSlashes(std::string_view path) { return ReplaceAll(path, "\\", "/"); }

std::string InContent(std::string_view file) { return "Resources/" + WithSlashes(file); }

}  // namespace

struct Resources::State {
  std::mutex mutex;
  // The loader is part of the key because the stored pointer has lost its type: one file loaded as
  // two asset types gets two entries. An entry outlives its asset, and the next load fills it
  // again.
  std::map<std::pair<std::string, Loader>, std::weak_ptr<const void>> loaded;
  std::vector<std::weak_ptr<const Bundle>> bundles;
};

Resources::Resources() : state_(std::make_unique<State>()) {}

Resources::~Resources() = default;

AssetFile Resources::Read(std::string_view file) {
  const std::string name = WithSlashes(file);
  // Holding the shared pointer keeps the bundle open through the read, even if its owner lets go
  // of it meanwhile.
  if (const auto bundle = BundleWith(name)) return bundle->Read(name);
  const std::string path = Locate(InContent(name));
  if (path.empty()) throw ContentError(name, "there is no such resource");
  return {name, ReadFile(path)};
}

bool Resources::Exists(std::string_view file) {
  return BundleWith(WithSlashes(file)) || !Locate(InContent(file)).empty();
}

std::vector<std::string> Resources::List(std::string_view folder) {
  std::set<std::string> names;
  for (const std::filesystem::path root : Global<EngineOptions>().contentFolders) {
    std::error_code missing;
    // With the error code, a root without this folder adds nothing instead of throwing. The set
    // merges equal names, so a.png and a.json give a single a.
    for (const auto& entry : std::filesystem::directory_iterator(root / InContent(folder), missing)) {
      if (entry.is_regular_file()) names.insert(entry.path().stem());
    }
  }
  return {names.begin(), names.end()};
}

std::string Resources::Locate(std::string_view contentPath) {
  // An earlier root hides the same path in a later one.
  for (const std::string& root : Global<EngineOptions>().contentFolders) {
    std::string path = fmt::format("{}/{}", root, contentPath);
    if (std::error_code error; std::filesystem::exists(path, error)) return path;
  }
  return {};
}

void Resources::Mount(const std::shared_ptr<const Bundle>& bundle) {
  State& state = *Global<Resources>().state_;
  const std::scoped_lock lock(state.mutex);
  std::erase_if(state.bundles, [](const auto& mounted) { return mounted.expired(); });
  state.bundles.push_back(bundle);
}

Asset<void> Resources::LoadOnce(const std::string& file, Loader load) {
  State& state = *Global<Resources>().state_;
  const std::pair key(WithSlashes(file), load);
  {
    const std::scoped_lock lock(state.mutex);
    if (const auto found = state.loaded.find(key); found != state.loaded.end()) {
      if (Asset<void> asset = found->second.lock()) return asset;
    }
  }
  // Unlocked, because an asset may load others and a frame must not wait for the loading thread.
  Asset<void> asset = load(Read(file));

  const std::scoped_lock lock(state.mutex);
  std::weak_ptr<const void>& kept = state.loaded[key];
  // Two threads can both miss above and load the same file. The first to get here has its copy
  // kept and the other drops its own, so both callers share one object.
  if (Asset<void> earlier = kept.lock()) return earlier;
  kept = asset;
  return asset;
}

void Resources::Report(const std::exception& error) { Log::Error("{}", error.what()); }

std::shared_ptr<const Bundle> Resources::BundleWith(std::string_view file) {
  State& state = *Global<Resources>().state_;
  const std::scoped_lock lock(state.mutex);
  for (const auto& mounted : state.bundles) {
    if (auto bundle = mounted.lock(); bundle && bundle->Has(file)) return bundle;
  }
  return nullptr;
}

}  // namespace zarvo
