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
      engine_(OnVirtualClock(options.engine)) {
  Screen::SetWindowSize(options.width, options.height);
  if (options.engine.Setting("cheats") == "true") Define::ENABLE_CHEAT() = true;
  if (!options.record.empty()) {
    recording_ = std::make_unique<WavFile>(options.record);
    Global<Mixer>().Record([this](std::span<const StereoSample> samples) { recording_->Append(samples); });
  }
  if (options.beforeLaunch) options.beforeLaunch();
  LaunchGame();
  AddAllLines(*this);
  Frame();
}

Driver::~Driver() = default;

std::string Driver::Run(std::string_view script) {
  std::istringstream in{std::string(script)};
  std::ostringstream out;
  Run(in, out);
  return out.str();
}

void Driver::Run(std::istream& script, std::ostream& out) {
  out_ = &out;
  ForEachLine(script, [this](std::string_view line) { RunLine(line); });
}

void Driver::LaunchAndRun(const DriveOptions& options, std::istream& script, std::ostream& out) {
  std::optional<Driver> driver(std::in_place, options);
  ForEachLine(script, [&](std::string_view line) {
    if (Trim(line) == "relaunch") {
      driver.emplace(options);
    } else {
      driver->out_ = &out;
      driver->RunLine(line);
    }
  });
}

void Driver::Frame(double seconds) {
  if (Application::IsQuitting()) throw DriveError("the game has quit");
  for (const auto& act : beforeFrame_) act(seconds);
  engine_.Step(seconds);
}

void Driver::Wait(double seconds) {
  WaitUntil([] { return false; }, seconds);
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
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
  lines_[std::move(verb)] = std::move(run);
}

void Driver::AddField(std::string name, std::function<nlohmann::json()> read) {
  fields_[std::move(name)] = std::move(read);
}

void Driver::BeforeEachFrame(std::function<void(double)> act) { beforeFrame_.push_back(std::move(act)); }

void Driver::Print(std::string_view line) const { *out_ << line << std::endl; }

void Driver::RunLine(std::string_view line) {
  Words words(line);
  if (words.Empty()) return;
  const std::string_view verb = words.Next();
  if (verb.starts_with('#')) return;
  const auto found = lines_.find(verb);
  if (found == lines_.end()) throw DriveError(fmt::format("no line begins with {}", verb));
  found->second(words);
  words.End();
}

}  // namespace zarvo
