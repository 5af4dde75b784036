/*
 * Works the game by script: the first word of a line picks a function from a table, which acts on
 * the running game and may print through the driver. Launch starts the engine and the game, fills
 * the tables of lines and fields and runs one frame; Relaunch takes these down and calls it again.
 * Waiting means stepping frames until the engine's clock has gone far enough.
 */
#include "drive/Driver.h"

#include <sstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "app/Launch.h"
#include "core/define/Switches.h"
#include "drive/lines/Lines.h"
#include "platform/audio/Mixer.h"
#include "platform/device/Application.h"
#include "platform/device/Screen.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/headless/OffscreenDisplay.h"
#include "platform/headless/WavFile.h"

namespace zarvo {
namespace {

// Sixty frames of a sixtieth do not quite add up to a second.
constexpr double kRounding = 1e-6;

EngineOptions OnVirtualClock(EngineOptions options) {
  options.virtualClock = true;
  return options;
}

void ForEachLine(std::istream& script, const std::function<void(std::string_view)>& run) {
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      run(line);
    } catch (const std::exception& error) {
      throw DriveError(fmt::format("line {} ({}): {}", number, Trim(line), error.what()));
    }
  }
}

}  // namespace

Driver::Driver(DriveOptions options)
    : nextFrameSeconds([seconds = 1 / options.framesPerSecond] { return seconds; }),
      options_(std::move(options)) {
  Launch();
}

// Stands here because the header only declares WavFile and OffscreenDisplay, and unique_ptr needs
// the whole type to delete one.
Driver::~Driver() = default;

void Driver::Relaunch(const std::function<void()>& whileDown) {
  display_.reset();
  lines_.clear();
  fields_.clear();
  beforeFrame_.clear();
  engine_.reset();
  // Goes after the engine, since the mixer's callback from Launch writes through it.
  recording_.reset();
  if (whileDown) whileDown();
  Launch();
}

void Driver::Launch() {
  engine_.emplace(OnVirtualClock(options_.engine));
  // Whoever edits content sees what the game finds wrong with it, though the game switches its log off.
  Log::SetQuietLevel(LogLevel::Warning);
  Screen::SetWindowSize(options_.width, options_.height);
  if (options_.engine.Setting("cheats") == "true") Define::ENABLE_CHEAT() = true;
  if (!options_.record.empty()) {
    recording_ = std::make_unique<WavFile>(options_.record);
    Global<Mixer>().Record([this](std::span<const StereoSample> samples) { recording_->Append(samples); });
  }
  if (options_.beforeLaunch) options_.beforeLaunch();
  LaunchGame();
  // Comes before the first frame, so that a hook which a line's setup adds runs in that frame too.
  AddAllLines(*this);
  Frame();
}

std::string Driver::Run(std::string_view script) {
  std::istringstream in{std::string(script)};
  std::ostringstream out;
  Run(in, out);
  return out.str();
}

void Driver::Run(std::istream& script, std::ostream& out) {
  // A line may run lines of its own, which print to their own stream.
  std::ostream* const outer = std::exchange(out_, &out);
  try {
    ForEachLine(script, [this](std::string_view line) { RunLine(line); });
  } catch (...) {
    // Restored here as well, so that an outer line can still print to its own stream after an
    // inner one has failed.
    out_ = outer;
    throw;
  }
  out_ = outer;
}

void Driver::LaunchAndRun(const DriveOptions& options, std::istream& script, std::ostream& out) {
  Driver driver(options);
  driver.out_ = &out;
  ForEachLine(script, [&](std::string_view line) {
    if (Trim(line) == "relaunch") {
      driver.Relaunch({});
    } else {
      driver.RunLine(line);
    }
  });
}

void Driver::Frame(double seconds) {
  if (Application::IsQuitting()) throw DriveError("the game has quit");
  // A hook must not call BeforeEachFrame, as growing the vector would invalidate this loop.
  for (const auto& act : beforeFrame_) act(seconds);
  engine_->Step(seconds);
}

void Driver::Wait(double seconds) {
  WaitUntil([] { return false; }, seconds);
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
  // Sixty steps may come to a hair under 1 s, and without kRounding a wait of 1 s would then run a
  // 61st frame. A condition that already holds, or a wait of 0 s, runs none.
  const double end = Time::UnscaledNow() + seconds - kRounding;
  while (!condition()) {
    if (Time::UnscaledNow() >= end) return false;
    Frame();
  }
  return true;
}

nlohmann::json Driver::State() const {
  nlohmann::json state = nlohmann::json::object();
  for (const auto& [name, read] : fields_) state[name] = read();
  return state;
}

nlohmann::json Driver::Field(std::string_view name) const {
  const auto found = fields_.find(name);
  if (found == fields_.end()) throw DriveError(fmt::format("the state has no field {}", name));
  return found->second();
}

OffscreenDisplay& Driver::Display() {
  if (!display_) display_ = std::make_unique<OffscreenDisplay>();
  return *display_;
}

void Driver::AddLine(std::string verb, std::function<void(Words&)> run) {
  // A verb added twice keeps the later function.
  lines_[std::move(verb)] = std::move(run);
}

void Driver::AddField(std::string name, std::function<nlohmann::json()> read) {
  fields_[std::move(name)] = std::move(read);
}

void Driver::BeforeEachFrame(std::function<void(double)> act) { beforeFrame_.push_back(std::move(act)); }

// Needs a stream from Run or LaunchAndRun, as out_ is null before. The flush lets a reader on a
// pipe have each answer at once.
void Driver::Print(std::string_view line) const { *out_ << line << std::endl; }

void Driver::RunLine(std::string_view line) {
  Words words(line);
  if (words.Empty()) return;
  const std::string_view verb = words.Next();
  // Tests the first word, so "#tap" and "# tap" are both skipped, but a # further along belongs to
  // the line.
  if (verb.starts_with('#')) return;
  const auto found = lines_.find(verb);
  if (found == lines_.end()) throw DriveError(fmt::format("no line begins with {}", verb));
  // A copy, since a line that relaunches the game makes the lines anew.
  const std::function<void(Words&)> run = found->second;
  run(words);
  words.End();
}

}  // namespace zarvo
