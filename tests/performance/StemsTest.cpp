/*
 * Checks how hits and misses turn the stems up and down, by their volume and once by the sound
 * actually mixed. The number in a chart mark picks the stem, whatever lane the note is on. A miss
 * mutes its stem and greys the coming notes of it, and a hit on one of them brings both back.
 */
#include "core/catalogue/Database.h"
#include "performance/PerformanceTest.h"
#include "performance/notes/BeatManager.h"
#include "performance/sound/SFXManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"

namespace zarvo {
namespace {

constexpr int kGuitar = 0, kDrums = 1;

class StemsTest : public PerformanceTest {
 protected:
  static float Volume(int stem) { return Manager().audioSources.at(stem)->Volume(); }

  // Of all that sounds in the next two seconds.
  double Loudness() {
    double energy = 0;
    Global<Mixer>().Record([&energy](std::span<const StereoSample> samples) {
      for (const StereoSample& sample : samples) energy += std::abs(static_cast<double>(sample.left));
    });
    driver->Wait(2);
    // The first callback holds a reference to the local sum, so it must be replaced before the
    // function returns.
    Global<Mixer>().Record([](auto) {});
    return energy;
  }
};

TEST_F(StemsTest, InTheRecordedSoundAMissSilencesItsStemAndAHitBringsItBack) {
  // The drums play alone, with no crowd.
  Launch();
  Database::LoadData();
  std::vector<std::string>& stems = Database::GetSongByDifficultyID("SD001")->audios;
  // With the other stems gone, silence can only mean that the drums are muted. This must be done
  // before the song starts.
  for (int stem = 0; stem < kStemCount; ++stem) stems[stem] = stem == kDrums ? stems[stem] : "NULL";
  StartChart({{20, {"x2"}}, {23, {"x2"}}, {27, {"x2"}}, {60, {"x2"}}});
  // Sound effects and background sound would otherwise keep the loudness above 0.
  Mixer::SetVolume("MasterSfxVolume", Mixer::kSilence);
  SFXManager::Instance()->StopBG();
  Global<Mixer>().Record([](auto) {});

  // Each two-second recording fits between changes: from 20 to 22 before the note at 23 is missed,
  // from 24 to 26 while muted, and from 27 after the hit.
  TapAt(20, 0);
  const double playing = Loudness();
  EXPECT_GT(playing, 0);
  RunTo(24);
  EXPECT_EQ(Loudness(), 0);
  EXPECT_EQ(NotesOn(0).front()->GetColor(), Define::COLORS::GRAY);
  TapAt(27, 0);
  // The passages of music differ, so half the earlier loudness is enough.
  EXPECT_GT(Loudness(), playing / 2);
}

TEST_F(StemsTest, AMutedStemReturnsQuietlyAfterTenSecondsAndItsNotesStayGrey) {
  StartChart({{1, {"x1"}}, {2, {"", "x2"}}, {15, {"x1"}}, {16, {"x1"}}, {60, {"x1"}}});
  TapAt(2, 1);
  // The note at 1 is missed, so at 11 the ten seconds are not quite over and the guitar is still
  // silent. At 12 it is back at 0.3, and only the hit at 15 restores full volume and colour.
  RunTo(11);
  EXPECT_EQ(Volume(kGuitar), 0);
  EXPECT_EQ(Volume(kDrums), 1);
  RunTo(12);
  EXPECT_FLOAT_EQ(Volume(kGuitar), 0.3f);
  EXPECT_EQ(NotesOn(0).back()->GetColor(), Define::COLORS::GRAY);
  TapAt(15, 0);
  RunTo(15.5);
  EXPECT_EQ(Volume(kGuitar), 1);
  EXPECT_EQ(NotesOn(0).back()->GetColor(), Define::COLORS::CYAN);
}

TEST_F(StemsTest, AStemThatAMissLeftPlayingIsNotTurnedDownLater) {
  StartChart({{1, {"x3"}}, {2, {"", "x2"}}, {60, {"x1"}}});
  // With this lead singer the voice does not follow the vocal stem's notes, so missing the note at
  // 1 leaves it playing. The quiet return after ten seconds must not lower it to 0.3.
  Manager().mainVocal = Define::CHARACTERS::KELM_ORRIN;
  TapAt(2, 1);
  RunTo(13);
  EXPECT_EQ(Volume(kVocalStem), 1);
}

TEST_F(StemsTest, AFadeDoesNotRestartAStemThatHasEnded) {
  StartChart({{1, {"x1"}}});
  // The extra three seconds let the stems run out before the drums are faded out and in again.
  Play("robot touch 0\nuntil performance ENDGAME\nwait 3");
  BeatManager::Instance().DisableNote(kDrums);
  BeatManager::Instance().EnableNote(kDrums);
  driver->Frame();
  EXPECT_TRUE(Manager().audioSources[kDrums]->HasEnded());
}

}  // namespace
}  // namespace zarvo
