/*
 * Builds the options of a run from the command line. The data folder gets its default before
 * parsing, so that --data can write over it; the --set texts are collected first and split only
 * after the parser has accepted the whole line.
 */
#include "platform/engine/CommandLine.h"

#include <cstdlib>
#include <filesystem>
#include <random>

#include <CLI/CLI.hpp>

namespace zarvo {
namespace {

namespace fs = std::filesystem;

std::string UserDataFolder() {
  // The XDG rules ignore a relative path.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
    return fs::path(data) / "zarvo";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/zarvo";
}

}  // namespace

std::variant<EngineOptions, int> ParseCommandLine(int argc, const char* const* argv) {
  EngineOptions options{.dataFolder = UserDataFolder(), .seed = std::random_device()()};
  std::vector<std::string> settings;

  CLI::App app("Zarvo, a rhythm game", "zarvo");
  app.add_option("--data", options.dataFolder, "Where saves are kept")->type_name("DIR");
  // Each --set takes one text, so several settings need the option repeated.
  app.add_option("--set", settings, "A setting, such as language=de")
      ->type_name("KEY=VALUE")
      ->allow_extra_args(false);
  // CLI11 throws for --help as well as for a mistake; exit prints the matching text and gives the
  // status.
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  }

  options.settings = ParseSettings(settings);
  options.contentFolders = {FindContentFolder()};
  if (options.contentFolders[0].empty()) throw std::runtime_error("the game's content folder is missing");
  return options;
}

StringMap<std::string> ParseSettings(const std::vector<std::string>& pairs) {
  StringMap<std::string> settings;
  for (const std::string& pair : pairs) {
    // Only the first '=' splits: "a=b=c" gives "a" the value "b=c", and "a=" gives it an empty
    // one. A later pair replaces an earlier one with the same key.
    const std::size_t equals = pair.find('=');
    if (equals == 0 || equals == pair.npos) throw std::invalid_argument("--set takes KEY=VALUE, not " + pair);
    settings[pair.substr(0, equals)] = pair.substr(equals + 1);
  }
  return settings;
}

std::string FindContentFolder() {
  std::error_code error;
  const fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
  // For /opt/bin/zarvo these are /opt/bin/content and /opt/share/zarvo/content.
  for (const fs::path& content : {folder / "content", folder.parent_path() / "share/zarvo/content"}) {
    if (fs::is_directory(content / "Resources", error)) return content;
  }
  return {};
}

}  // namespace zarvo
