/*
 * Checks playback down to the sample on a clock that the tests advance themselves. Clips are made
 * from generated tones and noise; after Record the mixed sound gathers in output, where OutputIs
 * compares a stretch with the decoded clip and RecentPeak gives the loudness. Noise serves to
 * prove the exact place in a clip, tones to prove level and smoothness.
 */
#include "platform/audio/SoundPlayer.h"
#include "platform/audio/SoundTest.h"
#include "platform/base/Error.h"

namespace zarvo {
namespace {

using AudioSourceTest = SoundTest;
using testing::HasSubstr;

TEST_F(AudioSourceTest, ItsTimeFollowsTheClockWhateverTheTimeScale) {
  // The scale stays 0 throughout, so whatever moves below moves by the audio clock.
  Time::SetScale(0);
  AudioSource& source = SourceOf(ClipOf(ToneFile(1)));
  const auto expect = [&](bool playing, float time) {
    EXPECT_EQ(source.IsPlaying(), playing) << time;
    EXPECT_NEAR(source.PlaybackTime(), time, 1e-4);
  };

  source.PlayScheduled(0.5);
  RunFor(0.25);
  // A scheduled source counts as playing before its start, with its time held at 0. At 0.75 s it
  // is 0.25 s into the clip.
  expect(true, 0);
  RunFor(0.5);
  expect(true, 0.25f);
  source.Pause();
  RunFor(2);
  expect(false, 0.25f);
  source.UnPause();
  RunFor(0.5);
  expect(true, 0.75f);
  RunFor(3);
  // A source that has run out keeps the clip's length as its time; Stop sets it back to 0.
  expect(false, 1);
  EXPECT_TRUE(source.HasEnded());
  source.Stop();
  expect(false, 0);

  // A one-shot makes the source count as playing, but does not move its playback time.
  source.PlayOneShot(source.Clip());
  RunFor(0.9);
  expect(true, 0);
  RunFor(0.2);
  expect(false, 0);

  source.Play();
  source.Object().SetActive(false);
  expect(false, 0);
}

TEST_F(AudioSourceTest, AStartFallsOnItsSampleAndOneInThePastBeginsInStep) {
  Record();
  const Asset<AudioClip> clip = ClipOf(NoiseFile(3));
  const std::vector<StereoSample> sound = Decode(*clip);
  AudioSource& source = SourceOf(clip);

  source.PlayScheduled(ToSeconds(12345));
  RunFor(4);
  // The sample before the start must be silent, and so must the one after the clip's end; a start
  // one sample off would fail.
  EXPECT_EQ(output[12344].left, 0);
  EXPECT_TRUE(OutputIs(12345, sound, 0, clip->SampleCount()));
  EXPECT_EQ(output[12345 + clip->SampleCount()].left, 0);

  // The start lies 2 s in the past, so the sound joins 2 s into the clip. The comparison begins 10
  // ms later, at 4.01 s against 2.01 s in the clip.
  source.PlayScheduled(2);
  RunFor(0.5);
  EXPECT_TRUE(OutputIs(ToSamples(4.01), sound, ToSamples(2.01), 20000));
}

TEST_F(AudioSourceTest, ALoopHasNoSeam) {
  Record();
  const Asset<AudioClip> clip = ClipOf(NoiseFile(0.13));
  AudioSource& source = SourceOf(clip);
  source.SetLoop(true);
  source.Play();
  RunFor(3);
  // Twenty passes of 0.13 s take 2.6 s and fit into the 3 s recorded. One sample lost or added at
  // a seam would shift the later passes.
  for (Samples pass = 0; pass < 20; ++pass) {
    EXPECT_TRUE(OutputIs(pass * clip->SampleCount(), Decode(*clip), 0, clip->SampleCount())) << pass;
  }
}

TEST_F(AudioSourceTest, NoChangeClicks) {
  Record();
  AudioSource& source = SourceOf(ClipOf(ToneFile(5, 50)));
  // The clip is entered in the middle, so the start itself is put to the test as well.
  source.PlayScheduled(-0.105);
  const std::function<void()> changes[] = {[&] { source.SetVolume(0); },
                                           [&] { source.SetVolume(1); },
                                           [&] { source.Pause(); },
                                           [&] { source.UnPause(); },
                                           [] { Mixer::SetPaused(true); },
                                           [] { Mixer::SetPaused(false); },
                                           [&] { source.PlayScheduled(-1.003); },
                                           [] { Mixer::SetVolume("MasterSfxVolume", -20); },
                                           [&] { source.Stop(); },
                                           [] {}};
  for (const auto& change : changes) {
    Step(1, 0.105);
    change();
  }
  // The tone itself moves by 0.004 a sample.
  for (std::size_t i = 1; i < output.size(); ++i) ASSERT_NEAR(output[i].left, output[i - 1].left, 0.01) << i;
}

TEST_F(AudioSourceTest, GroupsScaleInDecibelsAndALoudMixDoesNotClip) {
  Record();
  const Asset<AudioClip> clip = ClipOf(ToneFile(5));
  AudioSource& music = SourceOf(clip);
  music.SetGroup(MixerGroup::Music);
  music.Play();
  Mixer::SetVolume("MasterSfxVolume", -80);
  // A level of -6.02 dB halves the amplitude, so 0.5 becomes 0.25. For -80 dB the tolerance is 0 /
  // 20 = 0, so the output must be exactly silent.
  for (const auto& [decibels, peak] : {std::pair(0.0f, 0.5f), {-6.02f, 0.25f}, {-80.0f, 0.0f}}) {
    Mixer::SetVolume("MasterVolume", decibels);
    RunFor(0.2);
    EXPECT_NEAR(RecentPeak(), peak, peak / 20);
  }

  // More than there are voices; the music keeps its own.
  Mixer::SetVolume("MasterSfxVolume", 0);
  AudioSource& effects = SourceOf(nullptr);
  // MasterVolume is still at -80 from the loop, yet the effects must be loud: it governs the
  // music, and MasterSfxVolume the effects. A plain sum of so many tones would go far beyond 1, so
  // the mix has to be limited.
  for (int i = 0; i < 100; ++i) effects.PlayOneShot(clip);
  RunFor(0.2);
  EXPECT_GT(RecentPeak(), 0.9f);
  for (const StereoSample& sample : output) ASSERT_LT(std::abs(sample.left), 1);
  effects.Stop();
  Mixer::SetVolume("MasterVolume", 0);
  RunFor(1);
  // The music was never restarted, so its level shows that the flood of effects did not take its
  // voice.
  EXPECT_NEAR(RecentPeak(), 0.5f, 0.03f);
}

TEST_F(AudioSourceTest, TheGlobalPauseHoldsTheClockWithTheSound) {
  Record();
  const Asset<AudioClip> clip = ClipOf(NoiseFile(2));
  SourceOf(clip).PlayScheduled(0);
  RunFor(0.5);
  Mixer::SetPaused(true);
  RunFor(1);
  EXPECT_EQ(RecentPeak(), 0);
  EXPECT_DOUBLE_EQ(Mixer::DspTime(), 0.5);
  Mixer::SetPaused(false);
  RunFor(0.5);
  // The recording ran on through the second of pause, so 1.51 s in the output matches 0.51 s in
  // the clip.
  EXPECT_TRUE(OutputIs(ToSamples(1.51), Decode(*clip), ToSamples(0.51), 20000));
}

TEST_F(AudioSourceTest, TheSoundPlayerLoopsOnlyItsLoopsAndReportsAMissingSoundOnce) {
  Record();
  WriteResource("Sounds/General/beep.ogg", ToneFile(0.2));
  WriteResource("Sounds/Loop/hum.ogg", ToneFile(0.2));
  SoundPlayer::Play("General", "beep");
  RunFor(0.1);
  EXPECT_GT(RecentPeak(), 0.4f);
  RunFor(0.3);
  EXPECT_EQ(RecentPeak(), 0);
  SoundPlayer::Play("Loop", "hum");
  RunFor(1);
  EXPECT_GT(RecentPeak(), 0.4f);
  SoundPlayer::StopAll();
  SoundPlayer::Play("General", "hum");
  SoundPlayer::Play("General", "hum");
  RunFor(0.1);
  EXPECT_EQ(RecentPeak(), 0);
  // Two plays of the missing sound leave one line in the log.
  EXPECT_THAT(log, testing::ElementsAre(HasSubstr("Sounds/General/hum.ogg")));
}

TEST_F(AudioSourceTest, ADamagedSoundIsAnErrorThatNamesTheFile) {
  const std::string good = NoiseFile(2);
  std::string flipped = good;
  flipped[good.size() / 2] ^= 1;
  // Ogg data consists of pages that begin with OggS. The last three cases cut inside a page, cut
  // exactly between two, and leave one out; in the last two the remaining pages are intact, so
  // just the missing end or the gap can give the damage away.
  const std::size_t page = good.find("OggS", good.size() / 2), nextPage = good.find("OggS", page + 1);
  for (const std::string& bytes : {std::string(), std::string("no sound"), flipped, good.substr(0, page + 50),
                                   good.substr(0, page), good.substr(0, page) + good.substr(nextPage)}) {
    EXPECT_THAT([&] { ClipOf(bytes); }, testing::ThrowsMessage<ContentError>(HasSubstr("Test.ogg")))
        << bytes.size();
  }
}

}  // namespace
}  // namespace zarvo
