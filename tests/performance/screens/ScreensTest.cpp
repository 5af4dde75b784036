/*
 * Checks the rules of the performance screens, first as plain functions with tables of cases, then
 * in running songs. The latter tests start a song or a small chart, send script lines through Play
 * and read the outcome from the HUD objects, the button list, the view and the manager. An until
 * line waits for a state up to the limit at its end; with a limit of 0 the state must hold at
 * once.
 */
#include "core/text/Localization.h"
#include "flow/state/Game.h"
#include "performance/PerformanceTest.h"
#include "performance/screens/ViewInGame.h"
#include "performance/sound/SFXManager.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Box.h"
#include "platform/ui/screens/Screens.h"

namespace zarvo {
namespace {

using Define::TUTORIAL;
using Define::TUTORIAL_TYPE;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(ScreenRulesTest, TheScoreBarReachesEachDiscAtItsThreshold) {
  // Between thresholds the length grows linearly: 2000 lies halfway from 1000 to 3000 and gives
  // 125, halfway from 100 to 150, and 3500 gives 150 + 250 / 2 = 275. At the last threshold there
  // is no length any more.
  const std::pair<int, std::optional<float>> cases[] = {{0, 0},      {500, 50},   {1000, 100},
                                                        {2000, 125}, {3500, 275}, {4000, std::nullopt}};
  for (const auto& [score, length] : cases)
    EXPECT_EQ(ScoreBarLength(score, {1000, 3000, 4000}, {100, 150, 400}), length);
  // With all thresholds at 0, a score of 0 has already reached the last one, so the answer is no
  // length rather than a division by zero.
  EXPECT_EQ(ScoreBarLength(0, {0, 0, 0}, {100, 150, 400}), std::nullopt);
}

TEST(ScreenRulesTest, TheTutorialLimitsTheWaysOut) {
  EXPECT_EQ(WaysOutOfPause(false, TUTORIAL_TYPE::NORMAL_TUTORIAL, TUTORIAL::INGAME_FREE), WaysOut{});
  EXPECT_EQ(WaysOutOfPause(false, TUTORIAL_TYPE::BASIC_TUTORIAL_REPLAY, TUTORIAL::INGAME_TAP),
            WaysOut{.home = true});
  EXPECT_EQ(WaysOutOfCancelled(false, TUTORIAL::INGAME_FREE), WaysOut{.restart = true});

  // The cases sit on both sides of the borders. Step 50 still goes back to 25, while 51 is the
  // first to go back to 50; 25 and 61 have no step to return to.
  const std::pair<int, std::optional<int>> restarts[] = {{25, {}}, {26, 25}, {40, 25}, {50, 25},
                                                         {51, 50}, {60, 50}, {61, {}}};
  for (const auto& [step, back] : restarts) {
    const std::optional<TUTORIAL> found = StepAfterRestart(static_cast<TUTORIAL>(step));
    EXPECT_EQ(found ? std::optional(ToInt(*found)) : std::nullopt, back) << step;
  }
}

class PerformanceScreensTest : public PerformanceTest {
 protected:
  // ViewInGame must be in the scene and the path must exist, since both results are dereferenced
  // at once.
  static SceneObject& Hud(std::string_view path) { return *FindComponent<ViewInGame>()->Object().Find(path); }
  static std::string Front() { return Screens::Current()->Name(); }

  static int LitLamps() {
    int lit = 0;
    // A lamp counts as lit by the red of its colour, not by being active.
    for (int i = 1; i <= 11; ++i) lit += Hud("Lamp" + std::to_string(i)).Get<Image>()->color.r > 0.9f ? 1 : 0;
    return lit;
  }
};

TEST_F(PerformanceScreensTest, TheRingsTheirKeysAndTheSwipeHintsLieInsideTheWindowAtEveryShape) {
  StartChart({{1, {"x1"}}, {20, {"x1"}}});
  Play("until performance INGAME\nkey S\nwait 0.1");
  const Camera& camera = *Manager().gameCamera;
  const SceneObject& board = FindComponent<ActivatorsManager>()->Object();
  const auto isInside = [](Vec2 point) {
    return point.x >= 0 && point.y >= 0 && point.x <= Screen::Size().x && point.y <= Screen::Size().y;
  };
  for (const auto& [width, height] :
       {std::pair{1280, 720}, {800, 800}, {720, 1280}, {2400, 1080}, {1024, 768}, {1080, 2400}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    Screen::SetWindowSize(width, height);
    // The resize shows in the measured positions only after some frames have run.
    Play("wait 0.1");
    for (int lane = 0; lane < kLaneCount; ++lane) {
      const Vec2 centre = ActivatorsManager::Instance().OfLane(lane).GetCenterPos();
      const Vec2 rim =
          camera.WorldToScreenPoint(board.Find(fmt::format("Lane{}/Ring/Rim", lane))->Position());
      // The radius is measured on the screen, so it includes the camera's scaling. Subtracting and
      // adding it on both axes gives two opposite corners of the square around the ring: centre
      // (100, 200) with radius 50 gives (50, 150) and (150, 250). If both are inside, so is the
      // ring.
      const float radius = glm::distance(centre, rim);
      EXPECT_TRUE(isInside(centre - radius) && isInside(centre + radius)) << "ring " << lane;
    }
    for (const std::string_view cap :
         {"KeyS", "KeyD", "KeyF", "KeyJ", "KeyK", "KeyL", "FlicksLeft", "FlicksRight"}) {
      const SceneObject& object = *board.Find(cap);
      const SpriteRenderer& sprite = *object.Get<SpriteRenderer>();
      ASSERT_TRUE(sprite.IsRunning()) << cap;
      // Half the size in the sprite's own units: 200 pixels at 100 per unit give 1. TransformPoint
      // then applies the object's placement, which is why all four corners are tested and not just
      // two.
      const Vec2 half = sprite.sprite->PixelSize() / sprite.sprite->pixelsPerUnit / 2.0f;
      for (const Vec2& corner : {-half, half, Vec2(half.x, -half.y), Vec2(-half.x, half.y)})
        EXPECT_TRUE(isInside(camera.WorldToScreenPoint(object.TransformPoint({corner, 0})))) << cap;
    }
  }
}

TEST_F(PerformanceScreensTest, AJumpToPlatinumShowsAllDiscsAndFadesInOnlyTheBest) {
  Start("SD001");
  Play("until performance INGAME\nwait 0.1");
  EXPECT_FALSE(Hud("FillEnd").IsActive());
  // One point short of silver, the bar must already end at the disc's centre, within half a pixel,
  // while the record stays hidden.
  Scores().SetScore(Scores().GetScoreSilver() - 1);
  Play("wait 0.1");
  EXPECT_NEAR(Hud("Track/Fill").Get<Box>()->ScreenRect().max.x,
              Hud("Silver").Get<Box>()->ScreenRect().Center().x, 0.5f);
  EXPECT_TRUE(Hud("FillEnd").IsActive());
  EXPECT_FALSE(Hud("Silver/Record").IsActive());

  // The score passes three thresholds at once. After 0.1 s silver and gold must be fully opaque,
  // and platinum alone still fading in.
  Scores().SetScorePlatinum();
  Play("wait 0.1");
  EXPECT_EQ(Hud("Points").Get<Text>()->GetText(), std::to_string(Scores().GetScorePlatinum()));
  for (const std::string disc : {"Silver", "Gold", "Platinum"}) {
    EXPECT_TRUE(Hud(disc + "/Record").IsActive());
    EXPECT_FALSE(Hud(disc + "/Mark").IsActive());
    EXPECT_EQ(Hud(disc + "/Record").Get<Image>()->color.a < 1, disc == "Platinum");
  }

  // The restart has to undo what the jump and the pause left behind: points, records and the time
  // scale.
  Play("tap Pause\ntap Restart\ntap Yes\nuntil view INGAME 1\nwait 2");
  EXPECT_EQ(Hud("Points").Get<Text>()->GetText(), "0");
  EXPECT_FALSE(Hud("Platinum/Record").IsActive());
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PerformanceScreensTest, AFullMeterStartsTheSpecialMoveWhichDrainsIt) {
  Start("SD003");
  Play("robot touch 0\nuntil performance SPECIAL_MOVE\nwait 0.1");
  EXPECT_EQ(LitLamps(), 11);
  EXPECT_FALSE(Hud("Blink").IsActive());
  // About 5 s into the move, roughly half of the meter is gone and 6 of 11 lamps are lit. The move
  // must then end by itself within another 6 s.
  Play("wait 4.9");
  EXPECT_EQ(LitLamps(), 6);
  Play("until performance INGAME 6\nwait 0.2");
  EXPECT_EQ(LitLamps(), 0);
  EXPECT_EQ(Manager().GetState(), GAME_STATE::INGAME);
  EXPECT_LT(Scores().GetRockPointPercent(), 0.1f);
}

TEST_F(PerformanceScreensTest, APerfectHitIsPraisedForAMomentWithItsStreak) {
  StartChart({{1, {"x1"}}, {2, {"x1"}}, {9, {"x1"}}});
  TapAt(1, 0);
  TapAt(2, 0);
  Play("wait 0.1");
  // Texts of inactive children are left out, as they are not on the screen. The order counts too:
  // the praise comes before the streak.
  const auto shown = [] {
    std::vector<std::string> texts;
    Hud("Praise").ForEach<Text>([&texts](const Text& text) { texts.push_back(text.GetText()); },
                                /*activeChildrenOnly=*/true);
    return texts;
  };
  EXPECT_THAT(shown(), ElementsAre(Localization::Instance().GetString("STR_PERFECT"), "x2"));
  Play("wait 0.4");
  EXPECT_THAT(shown(), testing::IsEmpty());
}

TEST_F(PerformanceScreensTest, ThePauseEndsOnlyWithAnUndisturbedCountdown) {
  Start("SD001");
  Play("robot touch 0\nuntil songTime 3\nkey Escape\nuntil view PAUSE 0\nwait 1");
  EXPECT_THAT(State("buttons"), UnorderedElementsAre("Resume", "Restart", "SongSelection", "Home"));
  const double pausedAt = SongTime();

  // The countdown takes about 3 s, as the 2.9 s and 0.2 s further down show. Here it is broken off
  // after 2 s by Escape, and in the next line by a move to the background. A wait of 4 s outlasts
  // it, so a countdown that had survived would have resumed the song and Resume would be missing.
  Play("key Escape\nuntil buttons [] 0\nwait 2\nkey Escape\nwait 4\nuntil buttons Resume 0");
  Play("tap Resume\nwait 2\nbackground\nforeground\nwait 4\nuntil buttons Resume 0");
  Play("tap Home\nkey Escape\ntap No\nkey Escape\nwait 4\nuntil buttons Resume 0");
  Play("tap Resume\nwait 2.9\nuntil view PAUSE 0");
  EXPECT_TRUE(Manager().IsGamePaused());

  // The song must go on from where it was paused, so neither the long pause nor the broken
  // countdowns may have moved its time.
  Play("until view INGAME 0.2");
  EXPECT_NEAR(SongTime(), pausedAt, 0.05);
  Play("until songTime 8\nuntil misses 0 0\nbackground\nuntil view PAUSE 0.1");
  EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(PerformanceScreensTest, ASongThatBeginsInTheBackgroundWaitsForThePlayer) {
  Launch();
  Play("background\nwait 0.1");
  Start("SD001");
  // The 30 s in the background must not count as song time: had the song run on, its notes would
  // have passed unplayed and appeared as misses.
  Play("until view PAUSE 2\nwait 30\nforeground\nrobot touch 0\ntap Resume\nuntil songTime 10");
  EXPECT_EQ(Misses(), 0);
}

TEST_F(PerformanceScreensTest, APauseInAnyFrameOfARestartCanBeResumed) {
  Start("SD001");
  // Eight runs pause one frame later each, 26 to 33 frames after the replay. Frames are stepped
  // one by one because a fault in the order of the restart may show in a single frame.
  for (int frames = 26; frames < 34; ++frames) {
    SCOPED_TRACE(frames);
    Manager().OnReplay();
    for (int frame = 0; frame < frames; ++frame) driver->Frame();
    Play("key Escape\nwait 1\ntap Resume\nuntil performance INGAME 5");
  }
}

TEST_F(PerformanceScreensTest, TheCrowdIsSilentWhileTheMenuIsUp) {
  Start("SD001");
  Play("until performance INGAME");
  SFXManager::Instance()->PlayBackGround(Define::SFX::CROWD_BED);
  // Sound is checked right after the line, so it must return as the countdown begins, not when the
  // song resumes. The wait of 1 s is shorter than the countdown, so the second Escape breaks it
  // off and the crowd falls silent again.
  const std::pair<std::string_view, bool> steps[] = {
      {"tap Pause", false}, {"key Escape", true}, {"key Escape", false}, {"tap Resume", true}};
  for (const auto& [line, heard] : steps) {
    Play("wait 1");
    Play(line);
    EXPECT_EQ(SFXManager::Instance()->asSFXBackGround->IsPlaying(), heard) << line;
  }
}

TEST_F(PerformanceScreensTest, ACancelledConcertCannotBePausedAndRestartsWithoutAQuestion) {
  Start("SD001");
  // Nobody plays here, so the concert is cancelled by itself. Going to the background would pause
  // a running song, but must leave this screen in front.
  Play("until performance CANCEL\nwait 0.5\nbackground\nforeground");
  EXPECT_EQ(Front(), "ViewConcertCancelled");
  EXPECT_FALSE(Manager().IsGamePaused());
  EXPECT_THAT(State("buttons"), UnorderedElementsAre("Restart", "SongSelection", "Home"));
  // Unlike a restart from the pause, this one needs no tap on Yes.
  Play("tap Restart\nuntil view INGAME 0\nuntil performance INGAME 10\nuntil buttons Pause 0");
}

TEST_F(PerformanceScreensTest, ARehearsalHasNoScoreBarAndLeadsBackToItsList) {
  Launch();
  // The mode is set before Start, so that the song begins as a rehearsal.
  Game::Instance().SetIngameMode(Define::INGAME_MODE::REHEARSAL);
  Start("SD001");
  Play("until performance INGAME\ntap Pause\nwait 0.5");
  EXPECT_FALSE(Hud("ScoreBar").IsActive());
  EXPECT_THAT(State("buttons"), UnorderedElementsAre("Resume", "Restart", "RehearsalList", "Home"));
}

}  // namespace
}  // namespace zarvo
