#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "drive/Words.h"
#include "platform/engine/Engine.h"

namespace zarvo {

class OffscreenDisplay;
class WavFile;

struct DriveOptions {
  EngineOptions engine;  // always run on the virtual clock
  int width = 1280;
  int height = 720;
  double framesPerSecond = 60;
  std::string record;  // a WAV file for the sound; empty for none
  // Runs in the new engine before the game is launched.
  std::function<void()> beforeLaunch;
};

// The real game on a virtual clock and without a window, worked as a player works it. See docs/drive.md.
class Driver {
 public:
  // Launches the game and runs its first frame.
  explicit Driver(DriveOptions options);
  ~Driver();

  // Runs a script, line by line, and gives what it printed. Throws DriveError with the line that failed.
  std::string Run(std::string_view script);
  // The same, printing each answer before it reads the next line.
  void Run(std::istream& script, std::ostream& out);
  // The same in a driver of its own, which the line "relaunch" replaces with a new one.
  static void LaunchAndRun(const DriveOptions& options, std::istream& script, std::ostream& out);
  // Ends the game, as "relaunch" does, and launches it again with the same options and data folder.
  // `whileDown` runs between the two, when no engine exists. A line may call this: the lines and
  // fields are made anew, and the one that is running finishes.
  void Relaunch(const std::function<void()>& whileDown = {});

  // Runs one frame, of the length that `nextFrameSeconds` gives or of that length. Throws DriveError
  // once the game has quit.
  void Frame() { Frame(nextFrameSeconds()); }
  void Frame(double seconds);
  void Wait(double seconds);
  // False when `seconds` have passed without it.
  bool WaitUntil(const std::function<bool()>& condition, double seconds);

  nlohmann::json State() const;
  nlohmann::json Field(std::string_view name) const;
  // Made on first use.
  OffscreenDisplay& Display();

  // Even frames, unless a test puts its own in their place.
  std::function<double()> nextFrameSeconds;

  // For the files in lines/. A line takes all its words, and throws DriveError when it fails.
  void AddLine(std::string verb, std::function<void(Words&)> run);
  void AddField(std::string name, std::function<nlohmann::json()> read);
  // `act` gets the length of the frame that is about to run; what it presses is seen in that frame.
  void BeforeEachFrame(std::function<void(double seconds)> act);
  void Print(std::string_view line) const;

 private:
  void Launch();
  void RunLine(std::string_view line);

  DriveOptions options_;
  std::unique_ptr<WavFile> recording_;
  std::optional<Engine> engine_;
  std::unique_ptr<OffscreenDisplay> display_;
  std::map<std::string, std::function<void(Words&)>, std::less<>> lines_;
  std::map<std::string, std::function<nlohmann::json()>, std::less<>> fields_;
  std::vector<std::function<void(double)>> beforeFrame_;
  std::ostream* out_ = nullptr;
};

}  // namespace zarvo
