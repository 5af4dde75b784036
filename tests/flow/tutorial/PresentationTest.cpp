#include <map>
#include <set>

#include "career/achievements/AchievementManager.h"
#include "career/achievements/PopupAchievement.h"
#include "core/text/Localization.h"
#include "flow/tutorial/PopupSteps.h"
#include "flow/tutorial/TutorialTest.h"
#include "performance/control/GameManager.h"
#include "performance/judging/ActivatorsManager.h"
#include "performance/notes/Note.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/layout/UiTree.h"

namespace zarvo {
namespace {

using Define::DRAG_DIRECTION;
using Define::INPUT_STATUS;
using Define::NOTE_TYPE;

class TutorialHandsTest : public TutorialTest {
 protected:
  static SceneObject& HandOn(int lane) {
    return *Game::Instance().gamePlay->Find(lane < 3 ? "HandLeft" : "HandRight");
  }

  static bool IsFingerOn(int lane) {
    const SceneObject& hand = *HandOn(lane).Children().front();
    const Vec3 ring = ActivatorsManager::Instance().OfLane(lane).Object().Position();
    return hand.IsActive() && hand.Get<SpriteRenderer>()->color.a == 1 &&
           glm::distance(hand.Position(), ring) < 0.2f;
  }

  static std::string NamedKeys() {
    std::string keys;
    TutorialManager::Instance()->Object().Find("Indicator")->ForEach<Text>([&keys](const Text& label) {
      if (label.Object().Name() == "Letter" && label.Object().IsActive()) keys += label.GetText();
    });
    return keys;
  }
};

TEST_F(TutorialHandsTest, EachNoteCallsItsGesture) {
  LaunchToMenu();
  Tap({"Settings", "BasicTutorial"});
  FollowTo(5);
  const struct {
    NoteScript note;
    std::string_view state;
  } kCases[] = {
      {{.m_type = NOTE_TYPE::SHORT, .indexCSV = 0}, "Tap_Left"},
      {{.m_type = NOTE_TYPE::SHORT, .indexCSV = 5}, "Tap_Right"},
      {{.m_type = NOTE_TYPE::LONG, .indexCSV = 4, .isDragHeadNote = true}, "Hold"},
      {{.m_type = NOTE_TYPE::LONG, .indexCSV = 4}, "Idle"},
      {{.m_type = NOTE_TYPE::LONG, .indexCSV = 3, .isDragTailNote = true}, "Hold_End_Left"},
      {{.m_type = NOTE_TYPE::DRAG,
        .indexCSV = 2,
        .dragRequire = DRAG_DIRECTION::DRAG_UP,
        .isDragHeadNote = true},
       "Hold_Start_Right"},
      {{.m_type = NOTE_TYPE::DRAG,
        .indexCSV = 1,
        .dragRequire = DRAG_DIRECTION::DRAG_RIGHT,
        .isDragHeadNote = true},
       "Hold_Drag_MidToRight"},
      {{.m_type = NOTE_TYPE::DRAG, .indexCSV = 5, .dragRequire = DRAG_DIRECTION::DRAG_LEFT},
       "Hold_Drag_RightToMid"},
      {{.m_type = NOTE_TYPE::DRAG, .indexCSV = 3, .dragRequire = DRAG_DIRECTION::DRAG_LEFT}, "Idle"},
      {{.m_type = NOTE_TYPE::SWIPE, .indexCSV = 3, .swipeRequire = INPUT_STATUS::SWIPE_RIGHT},
       "Swipe_LeftToMid"},
      {{.m_type = NOTE_TYPE::SWIPE, .indexCSV = 1, .swipeRequire = INPUT_STATUS::SWIPE_LEFT},
       "Swipe_MidToLeft"},
      {{.m_type = NOTE_TYPE::MIGHTY_SWIPE, .indexCSV = 2, .swipeRequire = INPUT_STATUS::SWIPE_LEFT},
       "Megaswipe_Left"},
      {{.m_type = NOTE_TYPE::MIGHTY_SWIPE, .indexCSV = 4, .swipeRequire = INPUT_STATUS::SWIPE_LEFT}, "Idle"},
  };
  TutorialManager& tutorial = *TutorialManager::Instance();
  Note note;
  for (const auto& [script, state] : kCases) {
    tutorial.SetHandLeftIdle();
    tutorial.SetHandRightIdle();
    static_cast<NoteScript&>(note) = script;
    tutorial.UpdateHand(note);
    EXPECT_EQ(HandOn(script.indexCSV).Get<Animator>()->CurrentState(), state);
  }
  EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(TutorialHandsTest, AFingerIsOnTheRingAsEachNoteOfALessonArrives) {
  LaunchToMenu();
  Play("tap Settings\nrobot touch 0");
  for (const auto& [button, last] : {std::pair{"BasicTutorial", 11}, {"AdvancedTutorial", 55}}) {
    Play(fmt::format("wait 1\ntap {}", button));
    // By the time at which each is due, and its lane.
    std::set<std::pair<float, int>> coming, passed;
    FollowUntil([&] {
      const GameManager& performance = GameManager::Instance();
      if (!performance.IsBeingPlayed()) return Step() == last;
      for (const auto& lane : performance.noteList) {
        for (const Note* note : lane) {
          // A point of a chain from which the finger is to slide away is left out.
          const bool isLeft = note->FollowsHead() && !note->MovesUp() && !note->isDragTailNote;
          if (!isLeft && note->startTime > performance.currentTime + 1)
            coming.emplace(note->startTime, note->indexCSV);
        }
      }
      // The perfect window has just opened, and a swipe has not yet carried the finger away.
      constexpr float kLead = 0.07f;
      while (!coming.empty() && coming.begin()->first - kLead <= performance.currentTime) {
        const auto [time, lane] = *passed.insert(coming.extract(coming.begin())).position;
        EXPECT_TRUE(IsFingerOn(lane)) << button << " at " << time << " s on lane " << lane;
      }
      return Step() == last;
    });
    EXPECT_GT(passed.size(), 15);
    FollowTo(61);
  }
}

TEST_F(TutorialHandsTest, TheIndicatorNamesTheKeyOnlyWhileTheKeyboardIsInUse) {
  LaunchAsNewPlayer();
  FollowTo(5);
  Play("wait 2.5");
  EXPECT_EQ(NamedKeys(), "");
  Play("key S");
  EXPECT_EQ(NamedKeys(), "D");
  FollowTo(9);
  Play("wait 1.5");
  EXPECT_EQ(NamedKeys(), "RU");
}

// The screen rectangle around an object of the UI.
Rect ScreenBounds(const SceneObject& object) {
  const Placement placement = UiTree::PlacementOf(object);
  return placement.Bounds(placement.rect);
}

// A newcomer meets the keys in the first concert before he has pressed one, and the indicator keeps above
// them; after it they show once he does.
TEST_F(TutorialHandsTest, TheBoardNamesItsKeysAllThroughTheFirstConcert) {
  constexpr std::string_view kCaps[] = {"KeyS", "KeyD", "KeyF",       "KeyJ",
                                        "KeyK", "KeyL", "FlicksLeft", "FlicksRight"};
  const auto shownCaps = [&] {
    return std::ranges::count_if(kCaps, [](std::string_view cap) {
      return Game::Instance().gamePlay->Find(cap)->Get<SpriteRenderer>()->IsRunning();
    });
  };
  LaunchAsNewPlayer();
  FollowTo(5);
  const SceneObject& indicator = *TutorialManager::Instance()->Object().Find("Indicator");
  ASSERT_TRUE(driver->WaitUntil([&] { return indicator.IsActive(); }, 5));
  Play("wait 0.5");
  const Camera& camera = *GameManager::Instance().gameCamera;
  for (const std::string_view cap : kCaps) {
    const SceneObject& object = *Game::Instance().gamePlay->Find(cap);
    const Sprite& sprite = *object.Get<SpriteRenderer>()->sprite;
    const Vec3 top = object.TransformPoint({0, sprite.PixelSize().y / sprite.pixelsPerUnit / 2, 0});
    EXPECT_LT(camera.WorldToScreenPoint(top).y, ScreenBounds(indicator).min.y) << cap;
  }
  for (const int step : {5, 7, 13}) {
    FollowTo(step);
    Play("wait 0.5");
    EXPECT_EQ(shownCaps(), 8) << step;
  }
  // The first song of the career.
  FollowTo(26);
  Play("wait 0.5");
  EXPECT_EQ(shownCaps(), 0);
  Play("key S\nwait 0.1");
  EXPECT_EQ(shownCaps(), 8);
}

// The hand that points at Easy on a song's page keeps off the page's other rows, which say what is won on
// them, and off the tour's poster; at the screen's usual shapes and all through its poke.
TEST_F(TutorialHandsTest, TheHandOnASongsEasyButtonCoversNoOtherRowAndNotThePoster) {
  for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1024, 768}}) {
    options.width = width;
    options.height = height;
    options.engine.dataFolder = folder / fmt::format("data at {}x{}", width, height);
    LaunchAsNewPlayer();
    Play("robot touch 0");
    for (const int step : {24, 49}) {
      FollowTo(step);
      Play("wait 1");
      const auto& pages = Find("Carousel/Pages").Children();
      const auto pointedAt = std::ranges::find_if(
          pages, [](const auto& page) { return page->Find("Easy/PointingHand")->IsActive(); });
      ASSERT_NE(pointedAt, pages.end()) << "at step " << step;
      const SceneObject& page = **pointedAt;
      const SceneObject& hand = *page.Find("Easy/PointingHand/Arm/Hand");
      // The most of each that the hand covers in a second, in pixels.
      std::map<std::string, Vec2> covered;
      for (int frame = 0; frame < 60; ++frame, Play("wait 0.02")) {
        for (const char* other : {"Medium", "Hard", "HardLocked", "VenueCover"}) {
          const SceneObject& row = *page.Find(other);
          const Vec2 shared = Overlap(ScreenBounds(row), ScreenBounds(hand)).Size();
          if (row.IsActive() && shared.x > 0 && shared.y > 0)
            covered[other] = glm::max(covered[other], shared);
        }
      }
      for (const auto& [other, shared] : covered)
        ADD_FAILURE() << width << "x" << height << " at step " << step << ": over " << other << " by "
                      << shared.x << " x " << shared.y << " px";
    }
  }
}

// The hand on Home, on the first results, keeps off the text of an achievement's banner, which comes up
// beside the button; at the screen's usual shapes and all through its poke.
TEST_F(TutorialHandsTest, TheHandOnTheFirstResultsLeavesAnAchievementsTextClear) {
  for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1024, 768}, {800, 800}}) {
    options.width = width;
    options.height = height;
    options.engine.dataFolder = folder / fmt::format("data at {}x{}", width, height);
    LaunchAsNewPlayer();
    Play("robot touch 0");
    FollowTo(16);
    // Three tiers at once keep the banner up for as long as the hand takes to poke.
    AchievementManager::Instance().CheckNewAchievement(Define::ACHIEVEMENT_TYPE::UNLOCK_TOURS, 0, 100);
    Play("wait 0.45");
    const SceneObject& hand = Find("Home/PointingHand/Arm/Hand");
    ASSERT_TRUE(hand.IsActive());
    const Handle<SceneObject> banner = FindComponent<PopupAchievement>()->Object().Find("Banner");
    for (int frame = 0; frame < 50; ++frame, Play("wait 0.02")) {
      ASSERT_TRUE(banner) << "at frame " << frame;
      for (const char* text : {"Goal", "STR_ACHIEVEMENT_UNLOCKED"}) {
        const Vec2 shared = Overlap(ScreenBounds(*banner->Find(text)), ScreenBounds(hand)).Size();
        EXPECT_FALSE(shared.x > 0 && shared.y > 0) << width << "x" << height << ": over " << text << " by "
                                                   << shared.x << " x " << shared.y << " px";
      }
    }
  }
}

TEST_F(TutorialHandsTest, EveryPopupHasItsText) {
  LaunchToMenu();
  for (int step = 0; step <= ToInt(Define::TUTORIAL::DONE); ++step) {
    const PopupStep* popup = FindPopupStep(static_cast<Define::TUTORIAL>(step));
    if (!popup) continue;
    EXPECT_NE(Localization::Instance().GetString(popup->text), popup->text);
  }
}

}  // namespace
}  // namespace zarvo
