/*
 * Checks that the brain moves the real camera to the shot with the highest priority among the
 * active ones. The test switches the shots off one after another and runs a frame each time before
 * it looks at the camera.
 */
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/rig/VirtualCamera.h"
#include "support/EngineTest.h"

namespace zarvo {
namespace {

using CameraRigTest = EngineTest;

TEST_F(CameraRigTest, TheHighestActiveShotPlacesTheCameraAndWithNoneItIsLeftAlone) {
  SceneObject& scene = LoadScene(R"({"children": [
      {"name": "Main", "Camera": {}, "CameraBrain": {}},
      {"name": "Singer", "position": [2, 0, 0]},
      {"name": "Close", "VirtualCamera": {"priority": 1, "follow": "Singer", "lookAt": "Singer", "framing": [0, 0.5],
                                          "waypoints": [[-1, 1, -3], [0, 2, -3], [1, 1, -3]], "pathPosition": 0.5}},
      {"name": "Wide", "position": [0, 3, -9], "VirtualCamera": {}}]})");
  SceneObject& main = *scene.Find("Main");

  Step();
  // Halfway along the path is its middle waypoint, (0, 2, -3), which counts from the followed
  // singer at (2, 0, 0).
  EXPECT_EQ(main.Position(), Vec3(2, 2, -3));
  const Vec2 singer = Vec2(main.Get<Camera>()->WorldToScreenPoint({2, 0, 0})) / Screen::Size();
  // Framing runs from -1 to 1 over the screen, so 0.5 up is 0.5 + 0.5 / 2 = 0.75 of the height.
  EXPECT_LT(glm::distance(singer, Vec2(0.5, 0.75)), 1e-3);

  scene.Find("Close")->SetActive(false);
  Step();
  EXPECT_EQ(main.Position(), Vec3(0, 3, -9));

  scene.Find("Wide")->SetActive(false);
  // A place that no shot would choose, so the next check shows that the brain wrote nothing.
  main.SetPosition({7, 7, 7});
  Step();
  EXPECT_EQ(main.Position(), Vec3(7, 7, 7));
}

}  // namespace
}  // namespace zarvo
