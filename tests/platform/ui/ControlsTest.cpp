/*
 * Plays fingers and keys against buttons, blockers, a scrolling list, a slider and text inputs,
 * and checks what reaches them. Load builds a canvas and hooks the buttons it finds, so that a
 * click adds the object's name to a shared list; the tests compare that list, the tappable spots
 * or a control's own value. Positions are screen points on a 1920 by 1080 screen, with y growing
 * upwards.
 */
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Pointers.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/TextInput.h"
#include "platform/ui/layout/Box.h"
#include "platform/ui/layout/Canvas.h"
#include "support/UiTest.h"

namespace zarvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kMiddle{960, 540};

class ControlsTest : public UiTest {
 protected:
  void Load(std::string_view children) {
    LoadCanvas(children);
    // Buttons are hooked once, after the canvas exists. The name is read at the click, and the
    // button itself is passed to Add along with the listener.
    WorldRoot().ForEach<Button>([this](Button& button) {
      button.onClick.Add(button, [this, &button] { clicks.push_back(button.Object().Name()); });
    });
  }

  static std::vector<std::string> Tappable() {
    std::vector<std::string> names;
    for (const TapSpot& spot : Pointers::TapSpots()) {
      if (!spot.covered) names.push_back(spot.name);
    }
    return names;
  }

  std::vector<std::string> clicks;
};

TEST_F(ControlsTest, AButtonActsOnlyForAFingerThatLiftsOnIt) {
  Load(R"({"name": "A", "Box": {"size": 200}, "Button": {}})");
  // Time stands still for the whole test, so a button must work without scaled time.
  Time::SetScale(0);
  // Five presses that must not count: lifted outside, begun outside, cancelled, made while not
  // interactable, and lifted while the object is inactive. One shared check follows, so the state
  // is restored after each.
  Down(kMiddle);
  Move({100, 100});
  Up();
  Down({100, 100});
  Move(kMiddle);
  Up();
  Down(kMiddle);
  Global<Input>().CancelAll();
  Step(2);
  The<Button>("A").interactable = false;
  Tap(kMiddle);
  The<Button>("A").interactable = true;
  Down(kMiddle);
  The<Button>("A").Object().SetActive(false);
  Up();
  The<Button>("A").Object().SetActive(true);
  EXPECT_THAT(clicks, IsEmpty());

  Down(kMiddle);
  // The box reaches 100 units from the middle, so a finger that slides by 60 is still on it.
  Move(kMiddle + 60.0f);
  Up();
  EXPECT_THAT(clicks, ElementsAre("A"));
}

TEST_F(ControlsTest, EachFingerHasItsOwnButtonAndAButtonOneFinger) {
  Load(R"({"name": "A", "Box": {"size": 200}, "Button": {}},
          {"name": "B", "Box": {"anchor": "BottomLeft", "size": 200}, "Button": {}})");
  Down(kMiddle, 0);
  Down({50, 50}, 1);
  Down(kMiddle, 2);
  // Finger 2 came down on A while finger 0 held it, so its lift clicks nothing. Finger 1 then
  // clicks B and finger 0 clicks A.
  for (const int finger : {2, 1, 0}) Up(finger);
  EXPECT_THAT(clicks, ElementsAre("B", "A"));
}

TEST_F(ControlsTest, ABlockerSwallowsTapsUnlessACanvasLiftsTheButtonAboveIt) {
  Load(R"({"name": "A", "Box": {"size": 200}, "Button": {}},
          {"name": "Dark", "Canvas": {"order": 5}, "Blocker": {}},
          {"name": "Picture", "Canvas": {"order": 9}, "Image": {}})");
  Tap(kMiddle);
  EXPECT_THAT(clicks, IsEmpty());
  EXPECT_THAT(Tappable(), IsEmpty());

  // Order 6 lifts A above the blocker's 5. The picture at 9 still lies over it but does not stop
  // the tap, as it has an image and no blocker.
  The<Button>("A").Object().AddComponent<Canvas>().order = 6;
  EXPECT_THAT(Tappable(), ElementsAre("A"));
  Tap(kMiddle);
  EXPECT_THAT(clicks, ElementsAre("A"));

  Down(kMiddle);
  // Order 7 puts the blocker over A's 6 while the finger is down, so cover is judged again at the
  // lift.
  The<Canvas>("Dark").order = 7;
  Up();
  EXPECT_EQ(clicks.size(), 1) << "it was covered before the finger lifted";
}

constexpr std::string_view kList = R"({
  "name": "List", "Box": {"size": 400}, "Mask": {}, "ScrollView": {"content": "Content"}, "children": [
    {"name": "Content", "Box": {"anchor": "FillTop", "fit": "Height"}, "Layout": {"kind": "Column"}, "children": [
      {"name": "Item", "Box": {"size": 300}, "Button": {}},
      {"name": "Item", "Box": {"size": 300}, "Button": {}},
      {"name": "Last", "Box": {"size": [300, 1800]}, "Button": {}}]}]})";

TEST_F(ControlsTest, AListTakesADragFromItsButtonsGlidesOnAndComesToRestInside) {
  Load(kList);
  ScrollView& list = The<ScrollView>("List");
  EXPECT_THAT(Tappable(), ElementsAre("Item", "Item#2"));
  // This point lies on the part of Last that hangs below the list, whose lower edge is at y = 340.
  // The mask hides it there, so the tap must not reach it.
  Tap({960, 100});
  EXPECT_EQ(list.Value(), 1);

  Down(kMiddle);
  for (int i = 1; i <= 5; ++i) Move(kMiddle + Vec2(0, 20 * i));
  // The content is 300 + 300 + 1800 = 2400 high in a view of 400, which leaves 2000 to scroll. A
  // drag of 100 moves the value from 1 to 0.95.
  EXPECT_NEAR(list.Value(), 1 - 100.0f / 2000, 1e-4);
  Up();
  RunFor(3);
  // The drag alone reached 0.95, so a value below 0.9 shows that the list glided on after the
  // lift.
  EXPECT_LT(list.Value(), 0.9f);
  EXPECT_THAT(clicks, IsEmpty());

  list.SetValue(0);
  EXPECT_THAT(Tappable(), ElementsAre("Last"));
  Down(kMiddle);
  Move(kMiddle + Vec2(0, 150));
  // A drag beyond the end may pull the value below 0 while the finger holds it; after the lift it
  // returns to exactly 0.
  EXPECT_LT(list.Value(), 0);
  Up();
  RunFor(2);
  EXPECT_EQ(list.Value(), 0);

  list.draggable = false;
  Down(kMiddle);
  Move(kMiddle - Vec2(0, 150));
  EXPECT_EQ(list.Value(), 0);
}

TEST_F(ControlsTest, ASliderFollowsItsFingerBetweenItsEnds) {
  Load(R"({"name": "S", "Box": {"size": [400, 100]}, "Slider": {"min": -80, "max": 0}})");
  Slider& slider = The<Slider>("S");
  std::vector<float> values;
  slider.onChange.Add(slider, [&](float value) { values.push_back(std::round(value)); });
  // The release is noted as 1, which lies outside the slider's range of -80 to 0 and so can't be
  // mistaken for a value.
  slider.onRelease.Add(slider, [&] { values.push_back(1); });
  Down(kMiddle);
  Move({100, 900});
  Up();
  slider.SetValue(-80);
  slider.SetValue(-20);
  // The middle is -40, and a finger far to the left stops at -80. Setting -80 again reports
  // nothing, while -20 does.
  EXPECT_THAT(values, ElementsAre(-40, -80, 1, -20));
}

TEST_F(ControlsTest, AnInputTakesOnlyWhatItAllowsAndOnlyWhileFocused) {
  Load(
      R"({"name": "Age", "Box": {"size": 200}, "Text": {}, "TextInput": {"label": ".", "digitsOnly": true, "maxLength": 2}},
          {"name": "Name", "Box": {"anchor": "BottomLeft", "size": 200}, "Text": {}, "TextInput": {"label": "."}})");
  const auto type = [this](std::string_view text) {
    Global<Input>().Type(text);
    Step();
  };
  type("9");
  Tap(kMiddle);
  type("-2x34");
  Tap({50, 50});
  type("aé");
  Global<Input>().PressKey(Key::Backspace);
  Step();
  // The 9 came before any focus and is dropped. Of "-2x34" the digits 2, 3 and 4 pass, and the
  // maximum length of 2 cuts off the 4.
  EXPECT_EQ(The<TextInput>("Age").GetText(), "23");
  // Backspace removes the whole é, though it takes two bytes in UTF-8.
  EXPECT_EQ(The<TextInput>("Name").GetText(), "a");
}

TEST_F(ControlsTest, TheOnlyInputKeepsItsKeysAfterATouchElsewhereUntilItIsNoLongerInteractable) {
  Load(
      R"({"name": "Age", "Box": {"size": 200}, "Text": {}, "TextInput": {"label": ".", "autoFocus": true}})");
  TextInput& age = The<TextInput>("Age");
  int edits = 0;
  age.onEndEdit.Add(age, [&edits] { ++edits; });
  const auto type = [this](std::string_view text) {
    Global<Input>().Type(text);
    Step();
  };
  type("1");
  Tap({50, 50});
  type("2");
  Global<Input>().PressKey(Key::Return);
  Step();
  type("3");
  age.interactable = false;
  Step();
  type("4");
  // 1 arrives through the automatic focus, 2 after a touch elsewhere and 3 after Return; 4 comes
  // when the input is no longer interactable.
  EXPECT_EQ(age.GetText(), "123");
  EXPECT_EQ(edits, 2);
}

}  // namespace
}  // namespace zarvo
