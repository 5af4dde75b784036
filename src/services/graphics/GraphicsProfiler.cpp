/*
 * Applies a graphics profile: frame rate, engine quality and a resolution scaled down to a target
 * density. The state is one global object that Init sets up once, and the accessors reach it
 * through Initialized, which runs Init if nobody has. The ways to choose a level, by benchmark,
 * device model or single step, all end in UpdateGraphicProfileSetting, which finds the profile and
 * applies it.
 */
#include "services/graphics/GraphicsProfiler.h"

#include "platform/device/Device.h"
#include "platform/device/Screen.h"
#include "platform/engine/Log.h"
#include "services/graphics/DisplayDevice.h"
#include "services/graphics/GameOptions.h"
#include "services/graphics/QualityLevels.h"

namespace zarvo::GraphicProfiler {
namespace {

bool ContainsAny(std::string_view text, std::initializer_list<std::string_view> parts) {
  return std::ranges::any_of(parts, [text](std::string_view part) { return Contains(text, part); });
}

// The last profile that fits, or else the first; null when there are none.
template <class Fits>
const GraphicsProfilerProfile* LastThat(const GraphicsProfilerConfig& config, Fits fits) {
  const auto& list = config.graphicsProfileList;
  // Searched from the back, so of several profiles that fit, the one furthest down the list is
  // taken.
  const auto found = std::find_if(list.rbegin(), list.rend(), fits);
  return found != list.rend() ? &*found : list.empty() ? nullptr : &list.front();
}

// The ceiling for a benchmark's choice. Little graphics memory is checked first and outweighs the
// name of the GPU.
QualityLevel HighestLevelOf(const DeviceFacts& device) {
  constexpr int kLittleMemory = 300;
  if (device.graphicsMegabytes < kLittleMemory) return QualityLevel::VERY_LOW;
  const std::string gpu = ToLower(device.gpu);
  const bool weak = (Contains(gpu, "adreno") && ContainsAny(gpu, {"304", "305", "306", "308"})) ||
                    Contains(ToLower(device.graphicsApi), "es 2.0");
  return weak ? QualityLevel::LOW : QualityLevel::ULTRA;
}

QualityLevel Stepped(QualityLevel level, int steps) {
  // Stays within 0 and ULTRA, so a step up from ULTRA gives ULTRA again.
  return static_cast<QualityLevel>(std::clamp(ToInt(level) + steps, 0, ToInt(QualityLevel::ULTRA)));
}

}  // namespace

void GraphicsProfiler::Init(const GraphicsProfilerConfig* config) {
  GraphicsProfiler& profiler = Global<GraphicsProfiler>();
  // The flag is set before the work, because UpdateGraphicProfileSetting below calls Init again
  // through Initialized and would otherwise recurse without end. Only the first call counts, so a
  // config must be passed before any accessor is used.
  if (std::exchange(profiler.isInitialized, true)) return;

  const DeviceFacts& device = Device::Facts();
  profiler.hardware_ = fmt::format(
      "Device: {}\nModel: {}\nCores: {}\nCPU MHz: {}\nCPU: {}\nMemory MB: {}\nGraphics: {}\nGraphics MB: {}\n"
      "Graphics API: {}\nScreen: {} x {}\nDPI: {}\n",
      device.name, device.model, device.processorCount, device.processorMegahertz, device.processorType,
      device.systemMegabytes, device.gpu, device.graphicsMegabytes, device.graphicsApi,
      Screen::WindowSize().x, Screen::WindowSize().y, Screen::Dpi());
  if (config) {
    profiler.profilerConfig = *config;
    UpdateGraphicProfileSetting(QualityLevel::ULTRA);
  }
  const bool high = GameOptions::GetQualityLevel() >= Define::QUALITIES_LEVEL::HIGH;
  // Comes after the profile is applied, so these densities replace those that the profile asked
  // for.
  UpdateDPIScaling(high ? 220 : 192, high ? 320 : 264);
}

void GraphicsProfiler::UpdateDPIScaling(float tabletDPI, float phoneDPI) {
  constexpr float kLargestPhone = 6.5f;  // inches across
  DisplayDevice& display = DisplayDevice::Instance();
  // Brings back the full resolution and its density, so that scales do not build up from call to
  // call.
  display.ResetToDefaultScreenScale();
  // An unknown density is 0 and could not be divided by; the picture then stays at full
  // resolution.
  if (display.GetDPI() <= 0) return;

  const float diagonal = glm::length(Vec2(Screen::WindowSize())) / display.GetDPI();
  const float scale = (diagonal > kLargestPhone ? tabletDPI : phoneDPI) / display.GetDPI();
  // Only ever scales down. A window of 1920 x 1080 at 440 dpi is about 5 inches across, so a phone
  // target of 320 gives a scale of 0.73 and a picture of 1396 x 785.
  if (scale < 1) display.SetScreenScale(scale);
}

QualityLevel GraphicsProfiler::GetQualityLevel() { return Initialized().qualityLevel; }

int GraphicsProfiler::GetGameOption(GameOption option) {
  const std::map<GameOption, int>& options = Initialized().options_;
  // An option that is not set reads as 0, the same as one set to 0.
  return options.contains(option) ? options.at(option) : 0;
}

const std::string& GraphicsProfiler::GetHardwareInfo() { return Initialized().hardware_; }

std::string GraphicsProfiler::GameOptionLog() {
  std::string lines;
  for (const auto& [option, value] : Initialized().options_)
    lines += fmt::format("{} : {}\n", EnumName(option), value);
  return lines;
}

void GraphicsProfiler::LogDeviceInfo() {
  Log::Info("{}Accelerometer: not used\nGyroscope: not used", GetHardwareInfo());
}

void GraphicsProfiler::UpdateGraphicProfileSetting(QualityLevel level) {
  using enum GameOption;
  GraphicsProfiler& profiler = Initialized();
  // When no profile has the level, the first in the list serves, and its own level is the one
  // recorded. With an empty list the current settings stay.
  const auto* profile =
      LastThat(profiler.profilerConfig, [level](const auto& one) { return one.qualityLevel == level; });
  if (!profile) return;

  profiler.qualityLevel = profile->qualityLevel;
  std::map<GameOption, int>& options = profiler.options_;
  options.clear();
  for (const GameOptionValue& given : profile->gameOptionValue)
    options.emplace(given.gameOption, given.value);
  // Inserting keeps the keys already there, so these only fill gaps: a profile with an FPS_LEVEL
  // of 60 keeps it.
  options.insert(
      {{FPS_LEVEL, 30}, {ENGINE_QUALITY_LEVEL, 3}, {REFERENCE_DPI_PHONE, 196}, {REFERENCE_DPI_TABLET, 132}});

  Screen::SetTargetFrameRate(options[FPS_LEVEL]);
  UpdateDPIScaling(static_cast<float>(options[REFERENCE_DPI_TABLET]),
                   static_cast<float>(options[REFERENCE_DPI_PHONE]));
  SetEngineQualityLevel(options[ENGINE_QUALITY_LEVEL]);
}

void GraphicsProfiler::IncreaseGraphicProfileQuality() {
  UpdateGraphicProfileSetting(Stepped(GetQualityLevel(), 1));
}

void GraphicsProfiler::DecreaseGraphicProfileQuality() {
  UpdateGraphicProfileSetting(Stepped(GetQualityLevel(), -1));
}

void GraphicsProfiler::ChooseGraphicProfile(int benchmarkPoint) {
  // Expects the list in rising order of benchmarkPoint: with 0, 50 and 100, a result of 70 picks
  // the profile of 50.
  const auto* profile = LastThat(Initialized().profilerConfig,
                                 [=](const auto& one) { return one.benchmarkPoint <= benchmarkPoint; });
  // The lower of the two levels wins, so a profile of HIGH on a device with 256 MB of graphics
  // memory becomes VERY_LOW.
  if (profile) UpdateGraphicProfileSetting(std::min(profile->qualityLevel, HighestLevelOf(Device::Facts())));
}

void GraphicsProfiler::ChooseGraphicProfile(std::string_view iosDeviceModel) {
  // Models that match nothing below keep ULTRA. The checks are not exclusive, and the last match
  // decides.
  QualityLevel level = QualityLevel::ULTRA;
  if (ContainsAny(iosDeviceModel, {"A4", "A5", "A6", "A7"})) level = QualityLevel::LOW;
  if (Contains(iosDeviceModel, "A8")) level = QualityLevel::MEDIUM;
  if (Contains(iosDeviceModel, "A9")) level = QualityLevel::HIGH;
  UpdateGraphicProfileSetting(level);
}

void GraphicsProfiler::SetDPI(float dpi) {
  // Targets above the screen's own density are ignored, as is any target when that density is 0,
  // so the division never meets a zero.
  if (dpi > 0 && dpi <= Screen::Dpi()) SetDPIScale(dpi / Screen::Dpi());
}

void GraphicsProfiler::SetDPIScale(float factor) {
  // Needed because SetScreenScale multiplies the current density, and the factor is meant to apply
  // to the full one.
  DisplayDevice::Instance().ResetToDefaultScreenScale();
  DisplayDevice::Instance().SetScreenScale(factor);
}

float GraphicsProfiler::GetCurrentDPI() {
  // Scales the screen's density by the share of the window's width in use: 400 dpi at 960 of 1920
  // pixels gives 200.
  return Screen::Dpi() * Screen::Size().x / static_cast<float>(Screen::WindowSize().x);
}

GraphicsProfiler& GraphicsProfiler::Initialized() {
  Init(nullptr);
  return Global<GraphicsProfiler>();
}

}  // namespace zarvo::GraphicProfiler
