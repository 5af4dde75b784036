#include <thread>

#include "platform/audio/MixerOutput.h"
#include "platform/audio/SoundTest.h"
#include "support/Allocations.h"

namespace zarvo {
namespace {

// The mixer with a sound device that lives on the virtual clock. Like a real one it takes its sound in
// blocks, at uneven moments, well before that is heard, and its crystal is a little off.
class SongClockTest : public SoundTest {
 protected:
  static constexpr Samples kBlock = 512;
  static constexpr Samples kLatency = 2 * kBlock;
  static constexpr double kDeviceRate = kSampleRate * 1.0002;

  void Connect() {
    device = &Global<Mixer>().ConnectDevice(kLatency);
    deviceStart = Time::UnscaledNow();
  }

  void Frame(double seconds) {
    while (device && !stalled) {
      const double due = deviceStart + static_cast<double>(output.size()) / kDeviceRate + jitter;
      if (due > Time::UnscaledNow() + seconds) break;
      output.resize(output.size() + kBlock);
      device->Decode();
      device->Render(std::span(output).last(kBlock), due);
      jitter = random.Range(-0.002f, 0.002f);
    }
    if (stalled) deviceStart += seconds;
    engine->Step(seconds);
  }

  void UnevenFrames(double seconds) {
    for (const double end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end;)
      Frame(random.Range(0.005f, 0.035f));
  }

  Samples BeingHeard() const {
    return std::llround((Time::UnscaledNow() - deviceStart) * kDeviceRate) - kLatency;
  }

  // Whether what is heard now lies within a millisecond of that place in the sound.
  bool Hears(const std::vector<StereoSample>& sound, double seconds) const {
    for (Samples error = -44; error <= 44; ++error) {
      if (OutputIs(BeingHeard(), sound, ToSamples(seconds) + error, 64)) return true;
    }
    return false;
  }

  // Six sources at a sixth of the volume add up to the clip only while they are 0 samples apart.
  void PlaySixStemsThroughPauses() {
    Connect();
    UnevenFrames(3);
    const Asset<AudioClip> clip = ClipOf(NoiseFile(20));
    const std::vector<StereoSample> sound = Decode(*clip);
    std::vector<AudioSource*> stems;
    double songStart = Mixer::DspTime() + 0.2;
    for (int i = 0; i < 6; ++i) stems.emplace_back(&SourceOf(clip, 1.0f / 6))->PlayScheduled(songStart);

    for (int pause = 0; pause < 100; ++pause) {
      // The first pause comes before the first sound.
      const double pausedAt = Mixer::DspTime();
      for (AudioSource* stem : stems) stem->Pause();
      UnevenFrames(random.Range(0.001f, 0.4f));
      songStart += Mixer::DspTime() - pausedAt;
      for (AudioSource* stem : stems) stem->UnPause();
      UnevenFrames(pause == 0 ? 0.35 : random.Range(0.12f, 0.18f));

      const double songTime = Mixer::DspTime() - songStart;
      for (AudioSource* stem : stems) ASSERT_NEAR(stem->PlaybackTime(), songTime, 1e-5);
      ASSERT_TRUE(Hears(sound, songTime)) << "after pause " << pause;
    }
  }

  Random random;
  MixerOutput* device = nullptr;
  double deviceStart = 0;
  double jitter = 0;
  bool stalled = false;
};

TEST_F(SongClockTest, SixStemsStayTogetherAndOnTheClockThroughAHundredPauses) { PlaySixStemsThroughPauses(); }

TEST_F(SongClockTest, TheyStillDoAfterTwentyFourHours) {
  constexpr int kFrames = 200'003;
  Step(kFrames, 24.0 * 3600 / kFrames);
  EXPECT_NEAR(Mixer::DspTime(), 24 * 3600, 1e-4);
  PlaySixStemsThroughPauses();
}

TEST_F(SongClockTest, TheClockRunsOnEvenlyWhileTheDeviceIsMuteAndTheSoundCatchesUpWithIt) {
  const Asset<AudioClip> clip = ClipOf(NoiseFile(20));
  SourceOf(clip).PlayScheduled(0);
  Connect();

  // It opens without calling back, works, hiccups, works, stands still, and works again.
  const std::pair<bool, double> kPhases[] = {{true, 1},  {false, 3}, {true, 0.1},
                                             {false, 3}, {true, 2},  {false, 3}};
  for (const auto& [mute, seconds] : kPhases) {
    stalled = mute;
    for (double passed = 0; passed < seconds; passed += kFrame) {
      const double before = Mixer::DspTime();
      Frame(kFrame);
      ASSERT_NEAR(Mixer::DspTime() - before, kFrame, 0.001);
    }
    EXPECT_TRUE(mute || Hears(Decode(*clip), Mixer::DspTime()));
  }
}

TEST_F(SongClockTest, AnEffectIsHeardFromItsFirstSampleAlthoughTheDeviceIsAhead) {
  Connect();
  UnevenFrames(1);
  const Asset<AudioClip> clip = ClipOf(NoiseFile(0.1));
  SourceOf(nullptr).PlayOneShot(clip);
  UnevenFrames(0.5);

  const auto first = std::ranges::find_if(output, [](StereoSample sample) { return sample.left != 0; });
  EXPECT_TRUE(OutputIs(first - output.begin(), Decode(*clip), 0, clip->SampleCount()));
}

TEST_F(SongClockTest, NeitherTheCallbackNorAFrameThatStartsAnEffectAllocates) {
  Connect();
  AudioSource& source = SourceOf(ClipOf(ToneFile(1)));
  source.PlayScheduled(0);
  UnevenFrames(0.2);

  std::array<StereoSample, kBlock> block;
  const std::size_t before = AllocationsSoFar();
  source.PlayOneShot(source.Clip());
  Step();
  device->Render(block, Time::UnscaledNow());
  EXPECT_EQ(AllocationsSoFar(), before);
  EXPECT_NE(block[7].left, 0);
}

// Moves as a note does: placed by the clock in fixed steps, drawn between the last two.
struct Traveller : Component {
  void FixedUpdate() override { older = std::exchange(newer, Mixer::DspTime()); }
  double Drawn() const {
    return older + (newer - older) * (Time::Now() - Time::FixedNow()) / Time::kFixedStep;
  }

  double older = 0, newer = 0;
};

TEST_F(SongClockTest, WhatFixedStepsPlaceIsDrawnWithinAMillisecondOfTheSampleHeard) {
  const Traveller& note = SceneObject::Create("Note").AddComponent<Traveller>();
  Connect();
  UnevenFrames(3);
  const double start = Mixer::DspTime() - ToSeconds(BeingHeard());

  for (const float rate : {24.0f, 30.0f, 60.0f, 144.0f, 500.0f}) {
    for (int i = 0; i < 300; ++i) {
      Frame(i == 100 ? 0.25 : i == 200 ? 0.6 : random.Range(0.5f, 1.5f) / rate);
      ASSERT_NEAR(note.Drawn(), Mixer::DspTime(), 0.0003) << rate;
      ASSERT_NEAR(Mixer::DspTime() - start, ToSeconds(BeingHeard()), 0.001) << rate;
    }
  }
}

// Mostly for the sanitizers: the three threads at work while sounds come and go.
TEST_F(SongClockTest, TheDecodingThreadFeedsACallbackOnAnotherThread) {
  options.virtualClock = false;
  Relaunch();
  device = &Global<Mixer>().ConnectDevice(kLatency);
  const Asset<AudioClip> clip = ClipOf(ToneFile(0.3));
  AudioSource& source = SourceOf(clip);
  source.SetLoop(true);

  // Relaxed, so that the test puts no order between the threads that the mixer lacks.
  constexpr auto kRelaxed = std::memory_order_relaxed;
  std::atomic<Samples> requested = 0, handed = 0;
  std::atomic<int> soundingBlocks = 0;
  const std::jthread callback([&](const std::stop_token& stop) {
    for (std::array<StereoSample, kBlock> block; !stop.stop_requested(); std::this_thread::yield()) {
      if (handed.load(kRelaxed) > requested.load(kRelaxed)) continue;
      device->Render(block, ToSeconds(handed.load(kRelaxed)));
      soundingBlocks.fetch_add(block[7].left != 0, kRelaxed);
      handed.fetch_add(kBlock, kRelaxed);
    }
  });

  for (int frame = 0; frame < 300 || soundingBlocks.load(kRelaxed) == 0; ++frame) {
    if (frame % 40 == 0) source.PlayScheduled(Mixer::DspTime());
    if (frame % 40 == 10) source.Pause();
    if (frame % 40 == 13) source.UnPause();
    if (frame % 40 == 35) source.Stop();
    source.PlayOneShot(clip, 0.1f);
    Step();
    const Samples now = ToSamples(Time::UnscaledNow());
    requested.store(now, kRelaxed);
    while (handed.load(kRelaxed) + 2 * kLatency < now) std::this_thread::yield();
  }
}

}  // namespace
}  // namespace zarvo
