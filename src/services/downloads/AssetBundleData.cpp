/*
 * Reads a list of bundles from JSON and writes it back. Parse gives the whole list or nothing: one
 * entry with a bad name, a number out of range or a name already taken refuses them all. Find and
 * Put look entries up by name, which is why a name may stand only once.
 */
#include "services/downloads/AssetBundleData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/runtime/ParseJson.h"
#include "platform/outside/DataFolder.h"

namespace zarvo {
namespace {

using Tree = nlohmann::ordered_json;

constexpr std::size_t kMostBundles = 1000;

// Bundles lie beside the saves and this list, whose names all have a dot, and the cloud's folder.
bool IsBundleName(std::string_view name) {
  // This refuses "cloud" and also "song.damaged", the kind of name that a download set aside gets.
  return IsPlainFileName(name) && name.find('.') == name.npos && name != "cloud";
}

std::uint64_t Whole(const Tree& entry, const char* member, std::uint64_t largest) {
  const Tree& value = entry.at(member);
  // A negative number, a fraction or a string fails the first test. The error ends in Parse, which
  // then returns nothing.
  if (!value.is_number_unsigned() || value.get<std::uint64_t>() > largest)
    throw FormatError("a number is out of range");
  return value.get<std::uint64_t>();
}

}  // namespace

std::optional<AssetBundleData> AssetBundleData::Parse(std::string_view json) {
  try {
    const Tree entries = ParseJsonObject(json).at("list");
    if (!entries.is_array() || entries.size() > kMostBundles) return std::nullopt;

    AssetBundleData data;
    for (const Tree& entry : entries) {
      // Name, size and checksum must be present, or at() throws; a missing isDownloaded counts as
      // false. Whole has capped the checksum, so the cast loses nothing.
      AssetBundleInfo bundle{.name = entry.at("name").get<std::string>(),
                             .fileSize = Whole(entry, "fileSize", kLargestBundle),
                             .crc32 = static_cast<std::uint32_t>(Whole(entry, "crc32", UINT32_MAX)),
                             .isDownloaded = entry.value("isDownloaded", false)};
      if (!IsBundleName(bundle.name) || data.Find(bundle.name)) return std::nullopt;
      data.list.push_back(std::move(bundle));
    }
    return data;
  } catch (const FormatError&) {
    return std::nullopt;
  } catch (const Tree::exception&) {
    return std::nullopt;
  }
}

std::string AssetBundleData::ToJson() const {
  Tree entries = Tree::array();
  for (const AssetBundleInfo& bundle : list) {
    entries.push_back({{"name", bundle.name},
                       {"fileSize", bundle.fileSize},
                       {"crc32", bundle.crc32},
                       {"isDownloaded", bundle.isDownloaded}});
  }
  return Tree{{"list", entries}}.dump();
}

// The pointer leads into the list, so it must not be used after a Put that adds an entry.
const AssetBundleInfo* AssetBundleData::Find(std::string_view name) const {
  const auto found = std::ranges::find(list, name, &AssetBundleInfo::name);
  return found != list.end() ? &*found : nullptr;
}

void AssetBundleData::Put(AssetBundleInfo bundle) {
  const auto found = std::ranges::find(list, bundle.name, &AssetBundleInfo::name);
  (found != list.end() ? *found : list.emplace_back()) = std::move(bundle);
}

}  // namespace zarvo
