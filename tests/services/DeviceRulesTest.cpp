/*
 * Checks how facts about the device choose a profile, a quality level and a drawing size, how an
 * exception in one step is survived, and how a console line is filtered. The tests of conditions
 * and console lines compare plain values with no engine running. The level test puts its setting
 * into options before Relaunch(), and Step() then runs the frame whose results are read.
 */
#include "platform/device/Device.h"
#include "platform/device/Screen.h"
#include "platform/scene/World.h"
#include "services/console/ConsoleLine.h"
#include "services/graphics/DeviceCondition.h"
#include "services/graphics/GameOptions.h"
#include "services/remote/CrashReportTester.h"
#include "support/EngineTest.h"

namespace zarvo {
namespace {

using Level = Define::QUALITIES_LEVEL;
using DeviceRulesTest = EngineTest;

TEST(DeviceConditionTest, ReadsEachKeyWithItsOwnOperators) {
  const DeviceFacts device{.model = "Acme X9",
                           .processorCount = 8,
                           .systemMegabytes = 4096,
                           .gpu = "Vega",
                           .graphicsMegabytes = 512};
  // MODEL$$x9 finds "X9" whatever the case, while GPU$$vega misses "Vega". MEM_T>=1024 holds under
  // MEM, with 4096 MB of system memory, and fails under GPU, with 512 MB of graphics memory; under
  // CPU even MEM_T>=1 fails.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"CORES>=8", "CPU", true},  {"CORES>8", "CPU", false},    {"CORES=8", "CPU", true},
      {"CORES<=7", "CPU", false}, {"MODEL$$x9", "CPU", true},   {"GPU$$vega", "GPU", false},
      {"GPU$$Veg", "GPU", true},  {"MEM_T>=1024", "MEM", true}, {"MEM_T>=1024", "GPU", false},
      {"MEM_T>=1", "CPU", false}, {"CORES$$8", "CPU", false},   {"GPU=Vega", "GPU", false}};
  for (const auto& [condition, profile, holds] : cases)
    EXPECT_EQ(DeviceMeets(device, condition, profile), holds) << condition;
}

TEST_F(DeviceRulesTest, TheLevelFollowsTheGraphicsAndADenseScreenIsDrawnSmaller) {
  struct Case {
    const char* gpu;
    float dpi;
    Level level;
    int framesPerSecond, width;
  };
  // At 480 dpi the 2400 pixels shrink to 1600 at ULTRA and to 1320 at MEDIUM; at 96 dpi, or at 0,
  // they stay whole.
  for (const Case& test :
       {Case{"Radeon", 96, Level::ULTRA, 60, 2400}, Case{"llvmpipe (LLVM 15)", 0, Level::MEDIUM, 30, 2400},
        Case{"llvmpipe", 480, Level::MEDIUM, 30, 1320}, Case{"Radeon", 480, Level::ULTRA, 60, 1600}}) {
    options.settings["gpu"] = test.gpu;
    Relaunch();
    Screen::SetWindowSize(2400, 1080);
    Screen::SetDisplay(test.dpi, 60);
    GameOptions::LoadProfiles();
    Step();
    EXPECT_EQ(GameOptions::GetQualityLevel(), test.level) << test.gpu;
    EXPECT_EQ(Screen::TargetFrameRate(), test.framesPerSecond);
    EXPECT_NEAR(Screen::Width(), test.width, 2);
  }
}

TEST_F(DeviceRulesTest, AnErrorInOneStepIsReportedAndTheFrameGoesOn) {
  std::vector<std::int64_t> frames;
  Global<World>().onStepError = [&frames](const std::exception&) { frames.push_back(Time::Frame()); };
  SceneObject& object = SceneObject::Create("Tester");
  object.AddComponent<CrashReportTester>();
  object.AddComponent<ServicesInit>();
  Step(130);
  // Reports come 61 frames apart, so a fourth would fall on frame 185, beyond the 130 stepped.
  EXPECT_THAT(frames, testing::ElementsAre(2, 63, 124));
}

TEST(ConsoleLineTest, IsFilteredByKindAndTextAndColoured) {
  const ConsoleLine warning{"Low Fuel", FilterType::Warning};
  EXPECT_EQ(warning.Shown(FilterType::All, "fuel"),
            "<color=#FFEB04FF>Warning: Low <color=#00FF00FF>Fuel</color></color>");
  EXPECT_FALSE(warning.Shown(FilterType::Log, ""));
  // The search covers the line's own text, not the colour tags that Shown wraps round it.
  EXPECT_FALSE(warning.Shown(FilterType::Warning, "color"));
}

}  // namespace
}  // namespace zarvo
