#include "platform/audio/SoundTest.h"
#include "platform/base/Error.h"
#include "platform/render/Texture.h"
#include "platform/video/VideoPlayer.h"
#include "video/VideoEncoder.h"

namespace zarvo {
namespace {

// Neither side is a whole number of blocks.
constexpr int kWidth = 70, kHeight = 42;
constexpr int kFrames = 80, kRate = 10;

// The top half's red tells the frame's number; the bottom half is blue.
float RedOf(int frame) { return static_cast<float>(frame % 8) / 8; }

std::string Film() {
  VideoEncoder encoder({kWidth, kHeight, kRate, 63, VideoFormat::Pixels::RgbTopDown});
  for (int frame = 0; frame < kFrames; ++frame) {
    std::vector<std::uint8_t> rgb(kWidth * kHeight * 3);
    for (int i = 0; i < kWidth * kHeight; ++i) {
      const bool top = i < kWidth * kHeight / 2;
      rgb[3 * i + (top ? 0 : 2)] = static_cast<std::uint8_t>(255 * (top ? RedOf(frame) : 1));
    }
    encoder.AddFrame(rgb);
  }
  // The sound is silent but for one second, from the second second on.
  music::Stereo sound(music::Frames(3));
  music::Add(sound, ToneSamples(1), 1, 2);
  return std::move(encoder).Finish(sound);
}

using VideoTest = SoundTest;

TEST_F(VideoTest, WhatIsEncodedPlaysWithPictureAndSoundInStepThroughAStall) {
  Record();
  VideoPlayer& player = SceneObject::Create("Player").AddComponent<VideoPlayer>();
  int finishes = 0;
  player.finished.Add(player, [&] { ++finishes; });
  player.SetClip(VideoClip::Load({"Film.ogv", Film()}));
  player.Play();
  const Asset<Texture> picture = player.Picture();
  ASSERT_EQ(picture->Size(), Vec2(kWidth, kHeight));

  // The film starts a twentieth of a second after the call, so these are the middles of frames.
  for (const int frame : {0, 1, 2, 18, 21, 28, 32, 77, 79}) {
    Step(1, 0.1 + 0.1 * frame - Time::UnscaledNow());
    EXPECT_NEAR(picture->Pixel(kWidth - 1, kHeight - 1).r, RedOf(frame), 0.04) << frame;
    EXPECT_NEAR(picture->Pixel(0, 0).b, 1, 0.04) << frame;
    EXPECT_EQ(RecentPeak() > 0.2f, frame >= 20 && frame < 30) << frame;
  }
  EXPECT_EQ(finishes, 0);
  RunFor(1);
  EXPECT_EQ(finishes, 1);
  EXPECT_FALSE(player.IsPlaying());

  player.Play();
  RunFor(0.2);
  EXPECT_NEAR(picture->Pixel(0, kHeight - 1).r, RedOf(1), 0.04);
}

TEST_F(VideoTest, ADamagedFilmIsAnErrorThatNamesTheFile) {
  const std::string good = Film();
  std::string flipped = good;
  flipped[good.size() - 100] ^= 1;
  for (const std::string& bytes : {std::string(), flipped, good.substr(0, good.size() / 2), ToneFile(1)}) {
    EXPECT_THAT(
        [&] {
          VideoClip::Load({"Film.ogv", bytes});
        },
        testing::ThrowsMessage<ContentError>(testing::HasSubstr("Film.ogv")));
  }
}

}  // namespace
}  // namespace zarvo
