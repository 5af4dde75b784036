/*
 * Checks two kinds of display helper on small scenes written inline as JSON. The first keeps
 * copies of a text label in step with it, as a coloured underlay, even at time scale 0. The others
 * adapt the canvas, the camera and a background picture to the screen's proportions. Component
 * types are registered before the scene that names them is loaded.
 */
#include "flow/display/ScreenFitting.h"
#include "flow/popups/MultiUnderlay.h"
#include "platform/render/Camera.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Box.h"
#include "platform/ui/layout/Canvas.h"
#include "support/UiTest.h"

namespace zarvo {
namespace {

using MultiUnderlayTest = UiTest;
using ScreenFittingTest = UiTest;

TEST_F(MultiUnderlayTest, ACopyFollowsItsLabelEvenWhileTheGameStandsStill) {
  AddComponentTypes<MultiUnderlay>();
  Time::SetScale(0);
  // The copy starts inactive and without a size, so what is checked later must come from the main
  // label. The empty second entry names no copy and has to be tolerated.
  LoadCanvas(
      R"({"name": "Main", "Box": {"size": 100}, "Canvas": {"order": 5}, "Text": {"text": "A", "size": 70},
                 "MultiUnderlay": {"underlays": [{"textUnderlay": "Copy", "color": "#ff0000", "offset": [4, -6]}, {}]},
                 "children": [{"name": "Copy", "active": false, "Canvas": {}, "Text": {}}]})");
  Text& main = The<Text>("Main");
  const Text& copy = *main.Object().Children().front()->Get<Text>();
  Step();
  EXPECT_TRUE(copy.IsRunning());
  EXPECT_EQ(copy.size, 70);
  EXPECT_EQ(copy.Object().Get<Canvas>()->order, 4);
  // A box of 100 centred on 960, 540 spans 910 to 1010 and 490 to 590; the offset of 4, -6 moves
  // it to 914 and 484.
  EXPECT_EQ(copy.Object().Get<Box>()->ScreenRect(), (Rect{{914, 484}, {1014, 584}}));

  GameUtils::UpdateTextUnderlay(main);
  main.SetText("B");
  GameUtils::SetColorText(main, 0.25f);
  Step();
  EXPECT_EQ(copy.GetText(), "B");
  // The copy keeps its own red and takes just the alpha from the label.
  EXPECT_EQ(copy.color, (Color{1, 0, 0, 0.25f}));
}

TEST_F(ScreenFittingTest, CanvasCameraAndBackgroundFollowTheScreensShape) {
  AddComponentTypes<BG_Control, CameraResolution, CanvasResolution>();
  LoadScene(R"({"children": [
    {"name": "Lens", "Camera": {"fieldOfView": 30}, "CameraResolution": {}},
    {"name": "Master", "Canvas": {}, "CanvasResolution": {}, "children": [
      {"name": "Sky", "Box": {"size": [200, 100]}, "BG_Control": {"masterCanvas": "Master"}}]}]})");
  // The field of view widens at 1400 x 1000 (ratio 1.4) but not at 1.41, so the limit lies between
  // them. The sky keeps its 2:1 shape: a width of 2400 means a height of 1200.
  const struct {
    int width, height;
    float match, fieldOfView, skyWidth;
  } screens[] = {{1920, 1080, 0, 30, 1920},
                 {2400, 1080, 1, 30, 2400},
                 {1400, 1000, 0, 45, 1920},
                 {1410, 1000, 0, 30, 1920}};
  for (const auto& screen : screens) {
    Resize(screen.width, screen.height);
    EXPECT_EQ(The<Canvas>("Master").match, screen.match) << screen.width;
    EXPECT_EQ(The<Camera>("Lens").fieldOfView, screen.fieldOfView) << screen.width;
    EXPECT_NEAR(The<Box>("Sky").size.y, screen.skyWidth / 2, 0.1f) << screen.width;
  }
}

}  // namespace
}  // namespace zarvo
