/*
 * Runs a graph of three screens and two popups and checks the order in which their components
 * wake, switch on and off, and start. A witness on each screen and on one popup writes its
 * callbacks into a global diary, which the tests empty as they read it. An event goes through
 * Screens::Send and takes effect in a later step, so most checks send, step and then compare the
 * diary.
 */
#include "platform/ui/controls/Pointers.h"
#include "platform/ui/layout/UiTree.h"
#include "platform/ui/screens/Popups.h"
#include "platform/ui/screens/Screens.h"
#include "support/UiTest.h"

namespace zarvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Diary {
  std::vector<std::string> lines;
};

// Notes its callbacks under its object's name, and answers Escape by sending go_back, as a screen
// with a back key would.
class Witness final : public Component {
 public:
  void Awake() override { Note("wakes"); }
  void OnEnable() override { Note("on"); }
  void Start() override { Note("starts"); }
  void OnDisable() override { Note("off"); }
  void Update() override {
    if (!Input::KeyDown(Key::Escape)) return;
    Note("back");
    Screens::Send("go_back");
  }

 private:
  void Note(std::string_view what) const {
    Global<Diary>().lines.push_back(Object().Name() + " " + std::string(what));
  }
};

class ScreensTest : public UiTest {
 protected:
  ScreensTest() {
    // The witness type must be known before the canvas and the popups that name it are loaded.
    AddComponentTypes<Witness>();
    WriteResource("Popups/Note.json",
                  R"({"Popup": {}, "Reveal": {}, "Witness": {}, "Button": {"onClick": "Popup.Hide"}})");
    WriteResource("Popups/Brief.json", R"({"Popup": {"lifetime": 1}})");
    LoadCanvas(R"({"ScreenGraph": {"boot": "Boot", "screens": [
        {"screen": "Boot", "on": {"play": "Game"}},
        {"screen": "Game", "on": {"pause": "Pause", "go_back": "Boot"}},
        {"screen": "Pause", "over": "Game", "on": {"go_back": "Game", "quit": "Boot"}}]},
      "children": [
        {"name": "Boot", "active": false, "Witness": {}, "Reveal": {}, "Button": {"send": "play"}},
        {"name": "Game", "active": false, "Witness": {}},
        {"name": "Pause", "active": false, "Witness": {}}]})");
  }

  static std::vector<std::string> TakeDiary() { return std::exchange(Global<Diary>().lines, {}); }

  void Send(std::string_view event) {
    // Drops older lines first, so that the diary afterwards holds just what this event caused.
    TakeDiary();
    Screens::Send(event);
    Step();
  }
};

TEST_F(ScreensTest, AtStartTheOtherScreensAreEnabledOnceWithoutStarting) {
  // Game and Pause are inactive in the scene, yet both wake and go on and off before Boot comes
  // on. Neither starts until it is really shown.
  EXPECT_THAT(TakeDiary(), ElementsAre("Game wakes", "Game on", "Game off", "Pause wakes", "Pause on",
                                       "Pause off", "Boot wakes", "Boot on", "Boot starts"));
  EXPECT_TRUE(Screens::IsReady());
}

TEST_F(ScreensTest, EventsWaitForTheSenderAndNeedAnEdge) {
  std::vector<std::string> heard;
  Global<Screens>().sent.Add(WorldRoot(), [&](std::string_view event) { heard.emplace_back(event); });
  TakeDiary();
  // Boot has no edge for pause, so this event moves nothing, but listeners still hear it.
  Screens::Send("pause");
  Screens::Send("play");
  EXPECT_THAT(TakeDiary(), IsEmpty());
  Step();
  EXPECT_THAT(TakeDiary(), ElementsAre("Boot off", "Game on", "Game starts"));
  EXPECT_THAT(heard, ElementsAre("pause", "play"));
}

TEST_F(ScreensTest, AHiddenScreenEasesOutButTakesNoFinger) {
  const auto bootIsDrawn = [] {
    return std::ranges::any_of(
        UiTree::Collect(), [](const PlacedWidget& item) { return item.widget->Object().Name() == "Boot"; });
  };
  // The tap presses Boot's button, which sends play. Boot then stays drawn while it eases out, but
  // offers no spot to tap.
  Tap({500, 500});
  EXPECT_EQ(Screens::Current()->Name(), "Game");
  EXPECT_TRUE(bootIsDrawn());
  EXPECT_THAT(Pointers::TapSpots(), IsEmpty());
  RunFor(0.3);
  EXPECT_FALSE(bootIsDrawn());
}

TEST_F(ScreensTest, ACoveredScreenStaysInViewAndDoesNotSeeTheKeyThatUncoversIt) {
  Send("play");
  Send("pause");
  // Pause lies over Game, so Game's components go off while its object stays active and in view.
  EXPECT_THAT(TakeDiary(), ElementsAre("Game off", "Pause on", "Pause starts"));
  EXPECT_TRUE(WorldRoot().Find("Game")->IsActive());

  Global<Input>().PressKey(Key::Escape);
  Step(3);
  // A "Game back" here would mean that Game, switched on again, had seen the same Escape and gone
  // on to Boot.
  EXPECT_THAT(TakeDiary(), ElementsAre("Pause back", "Pause off", "Game on"));

  Send("pause");
  Send("quit");
  // Game was already off under Pause, so quitting writes no line for it, but now its object
  // becomes inactive as well.
  EXPECT_THAT(TakeDiary(), ElementsAre("Pause off", "Boot on"));
  EXPECT_FALSE(WorldRoot().Find("Game")->IsActive());
  Send("play");
  // Game comes on again without a second start.
  EXPECT_THAT(TakeDiary(), ElementsAre("Boot off", "Game on"));
}

TEST_F(ScreensTest, EveryPopupIsNewAndHidingByNameClosesTheOldest) {
  // With scaled time at a standstill, lifetimes and closing popups must run on unscaled time.
  Time::SetScale(0);
  TakeDiary();
  // The handle turns false once the popup's object is destroyed, which comes later than its
  // hiding: first is inactive at once but gone only after the wait.
  const Handle<SceneObject> first = &Popups::Show("Note");
  EXPECT_THAT(TakeDiary(), ElementsAre("Note wakes", "Note on"));
  const Handle<SceneObject> second = &Popups::Show("Note");
  Popups::Show("Brief");
  Popups::Hide("Note");
  EXPECT_FALSE(first->IsActive());
  EXPECT_THAT(Popups::VisibleNames(), ElementsAre("Note", "Brief"));

  // Outlasts Brief's lifetime of 1 second, so only the second Note remains.
  RunFor(1.1);
  EXPECT_FALSE(first);
  EXPECT_THAT(Popups::VisibleNames(), ElementsAre("Note"));
  // Boot's button lies below and would send play; the tap closes the popup instead.
  Tap({500, 500});
  EXPECT_FALSE(Popups::AnyVisible());
  EXPECT_EQ(Screens::Current()->Name(), "Boot") << "the popup took the tap";
  RunFor(0.3);
  EXPECT_FALSE(second);
}

}  // namespace
}  // namespace zarvo
