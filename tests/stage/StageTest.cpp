/*
 * Runs whole songs and checks that the band, its special moves and the cameras stay in step with
 * the song. StartQuietly gives a chart with a long gap, in which a test can start moves, pause or
 * stall without notes getting in the way. RunSpecialMove begins a move, waits for its end and
 * checks that the normal cameras have the view again. The band, the move cameras and the list of
 * move assets are shared objects, so a test that swaps the assets has to put them back before it
 * needs the originals.
 */
#include "flow/state/Game.h"
#include "performance/PerformanceTest.h"
#include "performance/notes/BeatManager.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/rig/VirtualCamera.h"
#include "platform/timeline/PlayableDirector.h"
#include "stage/band/CharactersController.h"
#include "stage/cameras/IntroCameras.h"
#include "stage/cameras/NormalCameras.h"
#include "stage/moves/SpecialMoveAssets.h"
#include "stage/moves/SpecialMoveCameras.h"
#include "stage/moves/SpecialMoveTimeline.h"
#include "stage/timelines/AnimationTimelineManager.h"
#include "stage/timelines/HandIdleAnimationTimeline.h"
#include "stage/timelines/SongTimeline.h"

namespace zarvo {
namespace {

using Member = Define::CHARACTERS;
using MoveState = SpecialMoveCameras::SM_STATE;

class StageTest : public PerformanceTest {
 protected:
  static CharactersController& Band() { return *CharactersController::Instance(); }
  static SpecialMoveCameras& MoveCameras() { return *SpecialMoveCameras::Instance(); }
  static SongTimeline& Song() { return *FindComponent<SongTimeline>(); }

  static Vec3 HandOf(Member member) {
    SceneObject& figure = Band().GetCharacter(member)->Object();
    // Settles the skeleton first, so that the hand's position belongs to the current pose.
    figure.GetInChildren<Skeleton>()->Settle();
    return figure.Find("hand_R")->Position();
  }

  // A member rests while the hand-idle timeline has a track bound to him.
  static bool Rests(Member member) {
    return FindComponent<HandIdleAnimationTimeline>()->IsTrackBound(member);
  }
  static bool Sings(Member member) { return Song().lipTimeline->IsTrackBound(member); }

  // Gives how many seconds it took until the concert's director had the view again.
  double RunSpecialMove() {
    const double start = Time::Now();
    MoveCameras().BeginSpecialMove();
    // A move that does not end in time is recorded as a failure, but the time is still returned
    // for the caller to judge.
    EXPECT_TRUE(driver->WaitUntil([] { return !Band().IsInSpecialMove(); }, 15));
    EXPECT_TRUE(NormalCameras::Instance()->IsPlaying() && VirtualCamera::Live());
    return Time::Now() - start;
  }

  // A chart that leaves the band to itself.
  void StartQuietly() {
    // Once the note at 2 is hit, the next comes at 125, so nothing can be missed in between.
    StartChart({{2, {"", "x1"}}, {125, {"", "x1"}}});
    TapAt(2, 1);
  }
};

TEST_F(StageTest, AfterAStallOrAPauseThePoseIsThatOfTheSongTime) {
  const auto handAt = [this](double songTime) {
    RunTo(songTime);
    // RunTo may stop slightly off the mark, so one last frame of the remaining length brings the
    // song to the asked time. From 19.98, say, it lasts 0.02.
    driver->Frame(songTime - SongTime());
    return HandOf(Member::DORAL_HESK);
  };
  StartQuietly();
  const Vec3 undisturbed = handAt(20);
  // Shows that the hand really moves around this time; otherwise the closeness asked for at the
  // end would prove nothing.
  EXPECT_GT(glm::distance(handAt(20.35), undisturbed), 0.005f);

  StartQuietly();
  RunTo(12);
  Play("key Escape\nwait 0.1");
  const Vec3 paused = HandOf(Member::DORAL_HESK);
  Play("wait 3");
  EXPECT_EQ(HandOf(Member::DORAL_HESK), paused);
  Play("tap Resume");
  RunTo(19);
  // The stall: a single frame of about one second, from 19 to 20. The hand must land within 0.002
  // of where the undisturbed run had it.
  driver->Frame(20 - SongTime());
  EXPECT_LT(glm::distance(HandOf(Member::DORAL_HESK), undisturbed), 0.002f);
}

TEST_F(StageTest, AMissRestsThatMembersHandsAndLipsAndAHitRestoresThem) {
  // The note at 5 is left alone and becomes the miss; the one at 9 is hit. The two outer rows keep
  // the song going.
  StartChart({{2, {"", "x1"}}, {5, {"", "x3"}}, {9, {"", "x3"}}, {125, {"", "x1"}}});
  TapAt(2, 1);
  RunTo(7);
  EXPECT_TRUE(Rests(Member::TAVO_VELMANE));
  EXPECT_FALSE(Sings(Member::TAVO_VELMANE));
  EXPECT_FALSE(Rests(Member::KELM_ORRIN));

  TapAt(9, 1);
  RunTo(9.2);
  EXPECT_FALSE(Rests(Member::TAVO_VELMANE));
  EXPECT_TRUE(Sings(Member::TAVO_VELMANE));

  ASSERT_FALSE(Manager().HasLiveNotes()) << "his stem alone names him";
  // Switching the vocal stem off and on again must have the same effect as a miss and a hit, with
  // no note on the lanes.
  BeatManager::Instance().DisableNote(kVocalStem);
  RunTo(9.5);
  EXPECT_TRUE(Rests(Member::TAVO_VELMANE));
  BeatManager::Instance().EnableNote(kVocalStem);
  RunTo(10);
  EXPECT_FALSE(Rests(Member::TAVO_VELMANE));
}

TEST_F(StageTest, TheChartsStatusColumnsTellTheBandWhoPlaysAndWhoSings) {
  using Status = Define::CHARACTERS_STATUS;
  // Columns: drums, bass, guitar and voice play, then the same four sing.
  ChartRow first{2, {"", "x1"}, "s,,,,,,,w"};
  StartChart({first, {125, {"", "x1"}}});
  const auto statusOf = [](Member member) { return Band().GetCharacter(member)->GetStatus(); };
  // The row has not been played yet, so the drummer is still idle.
  EXPECT_EQ(statusOf(Member::DORAL_HESK), Status::IDLE);

  TapAt(2, 1);
  RunTo(4);
  EXPECT_EQ(statusOf(Member::DORAL_HESK), Status::INSTRUMENT);
  EXPECT_EQ(statusOf(Member::TAVO_VELMANE), Status::SING);
  EXPECT_EQ(statusOf(Member::KELM_ORRIN), Status::IDLE);
  EXPECT_EQ(statusOf(Member::ULVO_PARDEL), Status::IDLE);
}

TEST_F(StageTest, EveryMoveEndsByItsSignalWithinTheSpecialMoveAndHandsTheViewBack) {
  for (std::size_t move = 0; move < Define::SPECIALMOVE_STR_ID.size(); ++move) {
    SCOPED_TRACE(Define::SPECIALMOVE_STR_ID[move]);
    // The quiet stretch ends at 125, too short for all the moves, so every tenth one starts a new
    // song.
    if (move % 10 == 0) {
      StartQuietly();
      RunTo(3);
    }
    // Whoever is chosen performs this one.
    const Asset<TimelineAsset> timeline = SpecialMoveAssets::Instance()->SM_AssetList.at(move).timelineAsset;
    ASSERT_TRUE(timeline);
    // Each slot gets the same timeline, so whichever index is drawn plays this move. After the
    // swap the variable all holds the real list.
    std::vector<SpecialMoveAsset> all(Define::SPECIALMOVE_STR_ID.size(), {.timelineAsset = timeline});
    all.swap(SpecialMoveAssets::Instance()->SM_AssetList);
    // Sets the moves up again, as the list they come from has just changed.
    Band().InitSpecialMove(nullptr);

    const double seconds = RunSpecialMove();
    // Longer than 4 means that the move really played; having no move at all takes less than 2, as
    // another test here shows.
    EXPECT_GT(seconds, 4);
    EXPECT_LT(seconds, Define::SPECIAL_MOVE_TIMER);
    EXPECT_TRUE(Song().bodyTimeline->IsTrackBound(Band().GetCurrentCharacterName()));
    // Puts the real list back, as the next round takes its timeline from there.
    all.swap(SpecialMoveAssets::Instance()->SM_AssetList);
  }
}

TEST_F(StageTest, LongFramesDoNotThrowTheFlyingCameraOutOfTheRoom) {
  StartQuietly();
  RunTo(3);
  MoveCameras().BeginSpecialMove();
  // The long frames begin only once the camera is blending, the phase in which it flies.
  ASSERT_TRUE(driver->WaitUntil([] { return MoveCameras().GetState() == MoveState::UPDATE_BLEND; }, 10));
  while (Band().IsInSpecialMove()) {
    driver->Frame(0.3);
    const Vec3 camera = Camera::Main()->Object().Position();
    ASSERT_TRUE(std::abs(camera.x) <= 7 && camera.y >= 1 && camera.y <= 5 && camera.z >= -24 &&
                camera.z <= -9);
  }
}

TEST_F(StageTest, WithoutItsTimelinesOrAMoveTheSongPlaysOn) {
  // A lone brace is not valid JSON, so the song's timelines cannot be loaded.
  WriteResource("SongTimelinePrefabs/FUSE.json", "{");
  StartQuietly();
  SpecialMoveAssets::Instance()->SM_AssetList.clear();
  Band().InitSpecialMove(nullptr);
  RunTo(3);
  EXPECT_LT(RunSpecialMove(), 2);
  Play("until performance ENDGAME");
}

TEST_F(StageTest, AReplayInTheMiddleOfAMoveAndASecondSongStartClean) {
  const auto expectClean = [this] {
    // The robot has to be set again for each performance, or its notes would be missed and the
    // hands would rest.
    Play("until performance INGAME\nrobot touch 0");
    EXPECT_TRUE(IntroCameras::Instance()->IsPlaying());
    EXPECT_FALSE(Band().IsInSpecialMove() || Band().IsEndSong());
    EXPECT_EQ(MoveCameras().GetState(), MoveState::NONE);
    // A second running camera would be one left over from the interrupted move.
    EXPECT_EQ(VirtualCamera::Running().size(), 1u);
    RunTo(3);
    for (const Character* member : Band().characters) {
      EXPECT_TRUE(Song().bodyTimeline->IsTrackBound(member->charName) && !Rests(member->charName));
    }
  };
  Start("SD001");
  RunTo(8);
  MoveCameras().BeginSpecialMove();
  // Still in the middle of the move, since each lasts longer than 4.
  Play("wait 2.5");
  Manager().OnReplay();
  expectClean();

  Play("until performance ENDGAME");
  Start("SD004");
  expectClean();
  EXPECT_THAT(errors, testing::IsEmpty());
}

}  // namespace
}  // namespace zarvo
