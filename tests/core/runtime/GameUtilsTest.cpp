/*
 * Steps a small UI world by hand to check the delay on the back key, the counting and fading of
 * labels, and the scale of titles. Time moves only through Step and RunFor, so each check sits at
 * a known moment.
 */
#include "core/runtime/GameUtils.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/screens/Popups.h"
#include "support/UiTest.h"

namespace zarvo {
namespace {

class GameUtilsTest : public UiTest {
 protected:
  // Takes two frames of an eighth of a second, which add up exactly.
  bool BackKeyActs() {
    Global<Input>().PressKey(Key::Escape);
    Step(1, 0.125);
    const bool acts = utils.IsActiveBackKey();
    // Without the release and a frame to notice it, the next call would not be a new press.
    Global<Input>().ReleaseKey(Key::Escape);
    Step(1, 0.125);
    return acts;
  }

  GameUtils& utils = GameUtils::Instance();
};

TEST_F(GameUtilsTest, TheBackKeyOpensAtExactlyHalfASecondAfterTheLastPopup) {
  // Game time stands still, so the delay has to run on unscaled time for the third press to act.
  Time::SetScale(0);
  EXPECT_FALSE(BackKeyActs());
  EXPECT_FALSE(BackKeyActs());
  EXPECT_TRUE(BackKeyActs());

  WriteResource("Popups/Note.json", R"({"Popup": {}})");
  Popups::Show("Note");
  EXPECT_FALSE(BackKeyActs());
  Popups::Hide("Note");
  // After Hide the three calls ask at 0.125, 0.375 and 0.625 seconds, so the third alone lies past
  // the half second.
  EXPECT_FALSE(BackKeyActs());
  EXPECT_FALSE(BackKeyActs());
  EXPECT_TRUE(BackKeyActs());
}

TEST_F(GameUtilsTest, CountsALabelAndFadesWhatIsActive) {
  LoadCanvas(R"({"name": "Panel", "Image": {}, "children": [
      {"name": "Coins", "Text": {"text": "200"}}, {"name": "Hidden", "active": false, "Text": {"text": "many"}}]})");
  Text& coins = The<Text>("Coins");
  GameUtils::UpdateAddValue(coins, -150, 0.5f);
  GameUtils::FadeOutObj(*WorldRoot().Find("Panel"), 0.5f);
  RunFor(0.25);
  EXPECT_THAT(std::stoi(coins.GetText()), testing::AllOf(testing::Gt(50), testing::Lt(200)));
  // 0.75 seconds have now passed, beyond both durations, and the count stops at 200 - 150 = 50.
  RunFor(0.5);
  EXPECT_EQ(coins.GetText(), "50");
  EXPECT_EQ(coins.color.a, 0);
  EXPECT_EQ(The<Image>("Panel").color.a, 0);
  EXPECT_EQ(The<Text>("Hidden").color.a, 1);
  // "many" is no number to count from.
  EXPECT_THROW(GameUtils::UpdateAddValue(The<Text>("Hidden"), 1, 1), std::invalid_argument);
}

TEST_F(GameUtilsTest, TitlesShrinkOnlyOnANarrowScreen) {
  SceneObject& title = SceneObject::Create("Title");
  Resize(1024, 768);
  GameUtils::ScaleTitle(title);
  EXPECT_EQ(title.LocalScale(), Vec3(0.85f));
  Resize(1920, 1080);
  // The scale is set, not multiplied, so the title returns from 0.85 to 1.
  GameUtils::ScaleTitle(title);
  EXPECT_EQ(title.LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace zarvo
