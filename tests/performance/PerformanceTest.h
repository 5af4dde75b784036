#pragma once

#include "drive/StartSong.h"
#include "performance/ChartText.h"
#include "performance/control/GameManager.h"
#include "performance/judging/ActivatorsManager.h"
#include "performance/notes/Note.h"
#include "performance/score/ScoreManager.h"
#include "platform/device/Input.h"
#include "platform/device/Screen.h"
#include "support/GameTest.h"

namespace zarvo {

// The whole game in a performance.
class PerformanceTest : public GameTest {
 protected:
  using GAME_STATE = Define::GAME_STATE;

  void Start(std::string_view difficultyID) {
    if (!driver) Launch();
    StartSong(*driver, difficultyID);
  }

  // Plays the first song, on easy, to a chart of the test's own.
  void StartChart(const std::vector<ChartRow>& rows) {
    WriteResource("Difficulty/FUSE_Easy.csv", ChartText(rows));
    Start("SD001");
  }

  static GameManager& Manager() { return GameManager::Instance(); }
  static ScoreManager& Scores() { return *ScoreManager::Instance(); }
  static const PlayField::Notes& NotesOn(int lane) { return Manager().noteList.at(lane); }
  static int Misses() { return static_cast<int>(Manager().listTimeMissNote.size()); }
  static double SongTime() { return Manager().GetSongPosition(kVocalStem); }

  // Runs until the next frame is the first at or after that song time, which may be negative.
  void RunTo(double songTime) {
    const double frame = 1 / options.framesPerSecond;
    ASSERT_TRUE(
        driver->WaitUntil([&] { return Manager().IsBeingPlayed() && SongTime() + frame >= songTime; }, 200));
  }

  // One finger, on a lane's ring.
  static void Press(int lane) { Global<Input>().PressFinger(0, RingOf(lane)); }
  static void Slide(int lane) { Global<Input>().MoveFinger(0, RingOf(lane)); }
  static void Lift() { Global<Input>().ReleaseFinger(0); }

  void TapAt(double songTime, int lane) {
    RunTo(songTime);
    Press(lane);
    driver->Frame();
    Lift();
  }

  // From a point above the board, in fractions of the screen.
  void SwipeAt(double songTime, float x, Vec2 way) {
    RunTo(songTime);
    Global<Input>().PressFinger(1, {x, 0.7f});
    Global<Input>().MoveFinger(1, Vec2(x, 0.7f) + 0.05f * way);
    Global<Input>().ReleaseFinger(1);
    for (int frame = 0; frame < 3; ++frame) driver->Frame();
  }

 private:
  static Vec2 RingOf(int lane) {
    return Vec2(ActivatorsManager::Instance().OfLane(lane).GetCenterPos()) / Screen::Size();
  }
};

}  // namespace zarvo
