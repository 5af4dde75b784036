#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

struct AssetBundleInfo {
  std::string name;
  std::uint64_t fileSize = 0;
  std::uint32_t crc32 = 0;
  bool isDownloaded = false;
};

// A list of bundles, as the content server offers them and as the device has them.
struct AssetBundleData {
  static constexpr std::string_view kFileName = "assetbundleinfo.json";
  // A list, offered or kept, that is longer is refused. The baked list of 33 bundles is 2.4 KB.
  static constexpr std::uint64_t kLongestList = 64 << 10;
  // A bundle that claims to be larger is refused. The largest baked bundle, a song's, is 10.9 MB.
  static constexpr std::uint64_t kLargestBundle = 64 << 20;

  // Nothing for a damaged list, or one with a name that is not a bundle's or stands twice.
  static std::optional<AssetBundleData> Parse(std::string_view json);
  std::string ToJson() const;

  const AssetBundleInfo* Find(std::string_view name) const;
  // Takes the place of the entry of that name, or joins the end.
  void Put(AssetBundleInfo bundle);

  std::vector<AssetBundleInfo> list;
};

}  // namespace zarvo
