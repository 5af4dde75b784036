/*
 * Reads each bundle given on the command line, notes its file name, size and CRC-32, and writes
 * the list as one JSON file. The output is written last, so a bundle that cannot be read ends the
 * run with status 1 before that file is touched.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <zlib.h>

#include "platform/base/Files.h"
#include "services/downloads/AssetBundleData.h"

namespace {

using namespace zarvo;

AssetBundleInfo Describe(const std::filesystem::path& bundle) {
  const std::string bytes = ReadFile(bundle);
  const uLong checksum = crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
  // Only the last part of the path is kept: out/a.zip is listed as a.zip.
  return {.name = bundle.filename(), .fileSize = bytes.size(), .crc32 = static_cast<std::uint32_t>(checksum)};
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Lists bundles with their sizes and checksums, as a content server offers them.");
  std::string output;
  std::vector<std::string> bundles;
  app.add_option("output", output, "The JSON file to write")->required();
  app.add_option("bundles", bundles, "The bundle files")->required();
  CLI11_PARSE(app, argc, argv);
  try {
    AssetBundleData data;
    for (const std::string& bundle : bundles) data.Put(Describe(bundle));
    WriteFile(output, data.ToJson());
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
