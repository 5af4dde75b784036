/*
 * Reads all the given files into memory, keyed by their path below the root, and writes them as
 * one bundle.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "music/audio/Bundle.h"
#include "platform/base/Files.h"

int main(int argc, char** argv) {
  CLI::App app("Packs files into a bundle, in the order of their names.");
  std::string bundle, root;
  std::vector<std::string> files;
  app.add_option("bundle", bundle, "The file to write")->required();
  app.add_option("root", root, "The folder from which the entries' names count")->required();
  app.add_option("files", files, "The files, all below that folder")->required();
  CLI11_PARSE(app, argc, argv);
  try {
    std::map<std::string, std::string> entries;
    // Names come from the text of the paths alone: root art and file art/ui/a.png give ui/a.png.
    // Both must be absolute, or both relative.
    for (const std::filesystem::path file : files)
      entries[file.lexically_relative(root)] = zarvo::ReadFile(file);
    zarvo::music::WriteBundle(bundle, entries);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
