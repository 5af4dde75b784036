#include <algorithm>
#include <chrono>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "bench/Bench.h"
#include "core/catalogue/Database.h"
#include "core/define/Storage.h"
#include "core/profile/ProfileStore.h"
#include "core/profile/VCrypto.h"
#include "platform/assets/Bundle.h"
#include "platform/data/DataFile.h"
#include "platform/device/StoreFile.h"
#include "platform/outside/GameServices.h"
#include "platform/outside/RemoteValues.h"
#include "services/downloads/AssetBundleData.h"

namespace zarvo::bench {
namespace {

// `{"k0": "", "k1": "", ...}` with as many members as fit into `bytes`, inside `head` and `tail`: one
// table as wide as it can be is the worst case of a reader that looks its keys up.
std::string WideTable(std::string_view head, std::string_view tail, std::size_t bytes) {
  std::string json(head);
  json += '{';
  for (int member = 0; json.size() + tail.size() + 16 < bytes; ++member) {
    json += fmt::format("{}\"k{}\":\"\"", member ? "," : "", member);
  }
  return json.append("}").append(tail);
}

// Rows of the given text, as many as fit into `bytes`.
std::string ManyRows(std::string_view head, std::string_view row, std::size_t bytes) {
  std::string json(head);
  json += '[';
  for (int count = 0; json.size() + row.size() + 8 < bytes; ++count)
    json.append(count ? "," : "").append(row);
  return json.append("]}");
}

// The shortest of three runs in milliseconds, or of one run when that already took a second.
double Milliseconds(const auto& read) {
  double best = 1e300;
  for (int run = 0; run < 3 && best > 0 && (run == 0 || best < 1000); ++run) {
    const auto start = std::chrono::steady_clock::now();
    read();
    best = std::min(
        best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  return Rounded(best, 1);
}

std::string Sealed(std::string_view json) { return VCrypto::Encrypt(json, Define::ENCRYPT_KEY_VERSION); }

// Of an envelope whose text is at most `bytes` long, how much its JSON may hold.
std::size_t InsideEnvelope(std::size_t bytes) { return bytes / 4 * 3 - 128; }

}  // namespace

// The worst case of each reader of JSON from outside, at the largest size that its cap lets in.
void MeasureParsing(const DriveOptions& options, Figures& figures) {
  Driver driver(options);
  Database::LoadData();

  // A sheet comes inside the remote answer; a profile from the store or from the cloud copy.
  constexpr std::size_t kAnswer = RemoteValues::kLongestAnswer;
  constexpr std::size_t kProfile = std::max<std::size_t>(kStoreValueBytes, GameServices::kLargestSavedGame);

  const std::string remote = WideTable("", "", kAnswer);
  figures["parse_remote_config_ms"] = Milliseconds([&] { RemoteValues::Parse(remote); });

  const std::string wideRow = Sealed(WideTable(R"({"CostumeConfig": [)", "]}", InsideEnvelope(kAnswer)));
  figures["parse_remote_sheet_wide_ms"] = Milliseconds([&] { Database::OverrideDataCostume(wideRow); });
  const std::string manyRows =
      Sealed(ManyRows(R"({"Sheet": )", R"({"ID":"SD001","SS":"x","RP":1e300})", InsideEnvelope(kAnswer)));
  figures["parse_remote_sheet_rows_ms"] =
      Milliseconds([&] { Database::OverrideDataSongDifficulty(manyRows, "Sheet"); });

  const std::string profile = Sealed(WideTable("", "", InsideEnvelope(kProfile)));
  figures["parse_profile_wide_ms"] = Milliseconds([&] { ProfileStore::Decode(profile); });
  const std::string longLists =
      Sealed(ManyRows(R"({"songDifficulty": )", R"({"ID":"SD001","bestScore":1})", InsideEnvelope(kProfile)));
  figures["parse_profile_lists_ms"] = Milliseconds([&] { ProfileStore::Decode(longLists); });

  const std::string bundles = WideTable(R"({"list": [], "extra": )", "}", AssetBundleData::kLongestList);
  figures["parse_bundle_list_ms"] = Milliseconds([&] { AssetBundleData::Parse(bundles); });

  const std::string scene = WideTable("", "", Bundle::LargestEntry("a downloaded scene.json"));
  figures["parse_data_file_ms"] = Milliseconds([&] { DataFile::Load({"a downloaded scene", scene}); });
}

}  // namespace zarvo::bench
