#include <iostream>

#include <CLI/CLI.hpp>
#include <malloc.h>
#include <nlohmann/json.hpp>

#include "bench/Bench.h"
#include "drive/ScratchFolder.h"

namespace zarvo::bench {
namespace {

struct Measurement {
  std::string name;
  void (*run)(const DriveOptions&, Figures&);
};

int Main(int argc, char** argv) {
  // Loading comes first, since it times the first picture from the launch of the process.
  const Measurement measurements[] = {
      {"loading", MeasureLoading}, {"frames", MeasureFrames},
      {"sync", MeasureSync},       {"allocations", MeasureAllocations},
      {"speed", MeasureSpeed},     {"parsing", MeasureParsing},
      {"saves", MeasureSaves},
  };

  std::vector<std::string> names, chosen;
  for (const Measurement& measurement : measurements) names.push_back(measurement.name);
  CLI::App app("Measures Zarvo as it is played, and prints the figures as one JSON object", "bench");
  app.add_option("MEASUREMENT", chosen, "By default all")->check(CLI::IsMember(names));
  CLI11_PARSE(app, argc, argv);

  Figures figures = Figures::object();
  for (const Measurement& measurement : measurements) {
    if (!chosen.empty() && std::ranges::count(chosen, measurement.name) == 0) continue;
    const ScratchFolder data("bench");
    measurement.run({.engine = {.contentFolders = {BAKED_CONTENT}, .dataFolder = data.Path()}}, figures);
    // What the game's threads freed goes back to the system, as if the next one ran in a new process.
    malloc_trim(0);
  }
  std::cout << figures.dump(2) << '\n';
  return 0;
}

}  // namespace
}  // namespace zarvo::bench

int main(int argc, char** argv) try {
  return zarvo::bench::Main(argc, argv);
} catch (const std::exception& error) {
  std::cerr << "bench: " << error.what() << '\n';
  return 1;
}
