/*
 * Runs the game in a window and turns a standard exception into a message and exit status 1.
 */
#include <cstdio>
#include <exception>

#include "app/Launch.h"
#include "platform/engine/CommandLine.h"
#include "platform/sdl/MainLoop.h"

int main(int argc, char** argv) try {
  const auto parsed = zarvo::ParseCommandLine(argc, argv);
  // An int in place of options ends the run with that status.
  if (const int* status = std::get_if<int>(&parsed)) return *status;
  zarvo::RunInWindow(std::get<zarvo::EngineOptions>(parsed), zarvo::LaunchGame);
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "zarvo: %s\n", error.what());
  return 1;
}
