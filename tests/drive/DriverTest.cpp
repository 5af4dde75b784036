/*
 * Runs driver scripts against a launched game and checks their errors, their timing and the files
 * they leave. The frame rate, the window size and the recording are options, so they are set
 * before Launch. Fields added to the driver become part of the state that until lines wait on.
 */
#include "drive/StartSong.h"
#include "performance/ChartText.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Input.h"
#include "platform/render/Texture.h"
#include "support/GameTest.h"
#include "support/Sounds.h"

namespace zarvo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using DriverTest = GameTest;

TEST_F(DriverTest, ALineThatFailsSaysWhereAndWhy) {
  Launch();
  const std::pair<std::string_view, std::string_view> kCases[] = {
      {"# fine\n\ndance", "line 3 (dance): no line begins with dance"},
      {"wait", "ends too early"},
      {"wait nan", "nan is no number"},
      {"wait 1 2", "did not expect 2"},
      {"key Hyper", "there is no key Hyper"},
      {"until mood good", "the state has no field mood"}};
  for (const auto& example : kCases) {
    EXPECT_THAT([&] { Play(example.first); },
                ThrowsMessage<DriveError>(HasSubstr(std::string(example.second))));
  }
}

TEST_F(DriverTest, UntilRunsNoLongerThanItMust) {
  options.framesPerSecond = 10;
  Launch();
  driver->AddField("frame", [] { return Time::Frame(); });
  driver->AddField("time", [] { return Time::UnscaledNow(); });
  driver->AddField("list", [] { return nlohmann::json::array({Time::Frame() > 40 ? "late" : "early"}); });

  // A frame is 0.1 s here, so wait 1 goes from frame 1 to 11, and a limit of 0 demands that the
  // state already holds. A fraction is met once it is passed: 2.05 ends at 2.1, in frame 21. A
  // whole number must be equal, so frame 3 below is not met by frame 41 and the line gives up
  // after 1 s, at 51.
  Play("wait 1\nuntil frame 11 0\nuntil time 2.05\nuntil frame 21 0\nuntil list late\nuntil frame 41 0");
  EXPECT_THAT([&] { Play("until frame 3 1"); }, ThrowsMessage<DriveError>(HasSubstr("\"frame\":51")));
  EXPECT_EQ(nlohmann::json::parse(driver->Run("state"))["frame"], 51);
}

TEST_F(DriverTest, FingersShotsAndRecordingsHaveTheGivenSizeAndLength) {
  WriteResource("Scenes/Base.json", R"({"AudioSource": {"clip": "Tone", "playOnAwake": true}})");
  WriteResource("Tone.ogg", ToneFile(2));
  options.width = 320;
  options.height = 240;
  options.record = folder / "sound.wav";
  Launch();

  Play("down 3 0.25 0.5\nwait 0.98");
  EXPECT_EQ(Input::Pointer()->position, Vec2(80, 120));
  Play("shot " + (folder / "a shot.png").string());
  EXPECT_EQ(Texture::Load({"shot", ReadFile(folder / "a shot.png")})->Size(), Vec2(320, 240));

  const std::string wav = ReadFile(options.record);
  // A header of 44 bytes, then one second of sound at 4 bytes a sample frame.
  ASSERT_EQ(wav.size(), 44 + 4 * kSampleRate);
  // The tone's first crest, a quarter of a period in.
  const auto sample = static_cast<std::int16_t>(wav[44 + 4 * 50 + 1] * 256);
  // The byte read is the high one of a little-endian 16-bit sample, so the value is off by up to
  // 255, well within the tolerance.
  EXPECT_NEAR(sample, 16384, 1500);
}

// Whoever edits a chart sees where it is wrong, though the game's own log is off.
TEST_F(DriverTest, PrintsTheWarningsOfTheGameAsWellAsItsErrors) {
  WriteResource("Difficulty/FUSE_Easy.csv", ChartText({{2, {"", "", "", "x9q"}}, {3, {"x1"}}, {4, {"x2"}}}));
  Launch();
  testing::internal::CaptureStderr();
  StartSong(*driver, "SD001");
  const std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_THAT(printed,
              HasSubstr("warning: Difficulty/FUSE_Easy.csv: row 3, field 4: the cell \"x9q\" is not a note"));
}

}  // namespace
}  // namespace zarvo
