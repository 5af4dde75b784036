#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::GraphicProfiler {

enum class QualityLevel { VERY_LOW, LOW, MEDIUM, HIGH, ULTRA, COUNT };
enum class GameOption {
  FPS_LEVEL,
  ENGINE_QUALITY_LEVEL,
  REFERENCE_DPI_PHONE = 10,
  REFERENCE_DPI_TABLET,
  COUNT
};

struct GameOptionValue {
  GameOption gameOption;
  int value;
};

struct GraphicsProfilerProfile {
  std::string profileName;
  QualityLevel qualityLevel = QualityLevel::MEDIUM;
  int benchmarkPoint = 0;
  std::vector<GameOptionValue> gameOptionValue;
};

struct GraphicsProfilerConfig {
  std::vector<GraphicsProfilerProfile> graphicsProfileList;
};

// Lowers the resolution of a screen that is denser than the eye needs. Given a configuration it also
// chooses among its profiles; the game gives none, and without one those operations do nothing.
class GraphicsProfiler {
 public:
  // Only the first call counts.
  static void Init(const GraphicsProfilerConfig* config);
  static void UpdateDPIScaling(float tabletDPI, float phoneDPI);

  static QualityLevel GetQualityLevel();
  // 0 for an option without a value.
  static int GetGameOption(GameOption option);
  static const std::string& GetHardwareInfo();
  static std::string GameOptionLog();
  static void LogDeviceInfo();

  static void UpdateGraphicProfileSetting(QualityLevel level);
  static void IncreaseGraphicProfileQuality();
  static void DecreaseGraphicProfileQuality();
  static void ChooseGraphicProfile(int benchmarkPoint);
  static void ChooseGraphicProfile(std::string_view iosDeviceModel);

  // Never above the screen's own.
  static void SetDPI(float dpi);
  static void SetDPIScale(float factor);
  static float GetCurrentDPI();

 private:
  static GraphicsProfiler& Initialized();

  bool isInitialized = false;
  QualityLevel qualityLevel = QualityLevel::MEDIUM;
  GraphicsProfilerConfig profilerConfig;
  std::map<GameOption, int> options_;  // the current profile's, over the defaults
  std::string hardware_;
};

}  // namespace zarvo::GraphicProfiler
