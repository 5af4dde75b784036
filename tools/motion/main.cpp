/*
 * Runs one bake, chosen by a subcommand, on the two folders given as options. The callbacks refer
 * to `folders` and `code` and run inside the parse, once both are filled.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "motion/bakes/Bakes.h"

int main(int count, char** arguments) try {
  using namespace zarvo::motion;
  Folders folders;
  std::string code;
  CLI::App app("Bakes the band's motions; see docs/content/motions.md.");
  app.add_option("--content", folders.content, "The folder of the sources")->required();
  app.add_option("--resources", folders.resources, "The folder of the baked resources")->required();
  app.require_subcommand(1);
  CLI::App* song =
      app.add_subcommand("song", "One song's timelines")->callback([&] { BakeSong(folders, code); });
  song->add_option("code", code)->required();
  app.add_subcommand("repertoires", "Idles, resting hands and special moves")->callback([&] {
    BakeRepertoires(folders);
  });
  app.add_subcommand("studio", "The turns in the studio")->callback([&] { BakeStudio(folders); });
  app.add_subcommand("shots", "The times of the scripted shots")->callback([&] {
    BakeScriptedShots(folders);
  });
  // Returns from main by itself on bad arguments or a call for help. What a bake throws passes
  // through to the handler below.
  CLI11_PARSE(app, count, arguments);
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
