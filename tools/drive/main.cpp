/*
 * Reads the command line into the driver's options, prepares the folders and the script, and runs
 * the game on it. Failures after the parsing arrive in main as exceptions, which become a message
 * and exit code 1.
 */
#include <filesystem>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "drive/Driver.h"
#include "drive/ScratchFolder.h"
#include "drive/Words.h"
#include "platform/engine/CommandLine.h"

namespace zarvo {
namespace {

void ReadSize(const std::string& size, DriveOptions& options) {
  const std::vector<std::string_view> sides = Split(size, 'x');
  // A side that does not parse becomes 0 and fails the same test as one that is too small. For
  // "1280" front and back are the same side, so the count of sides must be tested too.
  options.width = ParseNumber<int>(sides.front()).value_or(0);
  options.height = ParseNumber<int>(sides.back()).value_or(0);
  if (sides.size() != 2 || options.width < 1 || options.height < 1) throw DriveError(size + " is no size");
}

int Main(int argc, char** argv) {
  DriveOptions options;
  EngineOptions& engine = options.engine;
  std::string size = "1280x720", script;
  std::vector<std::string> settings;

  CLI::App app("Plays Zarvo from a script, on a virtual clock and without a window", "drive");
  app.add_option("--data", engine.dataFolder, "The data folder; by default a new, empty one");
  app.add_option("--content", engine.contentFolders, "Files that take the place of baked ones")
      ->check(CLI::ExistingDirectory)
      ->allow_extra_args(false);
  app.add_option("--size", size, "The screen, in pixels")->capture_default_str();
  app.add_option("--fps", options.framesPerSecond, "Frames a second")
      ->check(CLI::Range(1.0, 10000.0))
      ->capture_default_str();
  app.add_option("--seed", engine.seed, "The seed of all randomness")->capture_default_str();
  app.add_option("--set", settings, "A setting")->type_name("KEY=VALUE")->allow_extra_args(false);
  app.add_option("--record", options.record, "Writes the sound to this WAV file");
  app.add_option("SCRIPT", script, "The script; - is standard input")->required();
  CLI11_PARSE(app, argc, argv);

  ReadSize(size, options);
  engine.settings = ParseSettings(settings);
  const std::string beside = FindContentFolder();
  // Goes after the folders from --content, whose files take the place of these.
  engine.contentFolders.push_back(beside.empty() ? BAKED_CONTENT : beside);
  // Declared outside the condition, so that the folder lasts until the run is over.
  std::optional<ScratchFolder> scratch;
  if (engine.dataFolder.empty()) engine.dataFolder = scratch.emplace().Path();

  std::ifstream file;
  if (script != "-") file.open(script);
  // A stream that was never opened is still good, so "-" passes and reads standard input below.
  // Directories are asked about separately, as opening one can succeed.
  if (!file || std::filesystem::is_directory(script)) throw DriveError("cannot read " + script);
  Driver::LaunchAndRun(options, file.is_open() ? file : std::cin, std::cout);
  return 0;
}

}  // namespace
}  // namespace zarvo

int main(int argc, char** argv) try { return zarvo::Main(argc, argv); } catch (const std::exception& error) {
  std::cerr << "drive: " << error.what() << '\n';
  return 1;
}
