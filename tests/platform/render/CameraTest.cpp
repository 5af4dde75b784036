/*
 * Checks the camera's mapping between world and screen, mostly by going one way and back again.
 * Each test starts with a fresh camera at (1, 2, 3) that looks along +x with a field of view of 90
 * degrees, on a screen of 1280 x 720. The fit tests take world points at that size first, then
 * resize the window, run a frame and look where the same points have gone. That order matters,
 * since the points stand for the view before the resize.
 */
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "support/EngineTest.h"

namespace zarvo {
namespace {

class CameraTest : public EngineTest {
 protected:
  Camera& camera = *LoadScene(R"({"position": [1, 2, 3], "rotation": [0, 90, 0],
                                  "Camera": {"fieldOfView": 90, "main": true}})")
                        .Get<Camera>();
};

TEST_F(CameraTest, ScreenPointsCountFromTheBottomLeftAndCarryTheDistanceAhead) {
  // It looks along +x, so -z is to its right.
  EXPECT_LT(glm::distance(camera.WorldToScreenPoint({11, 2, 3}), Vec3(640, 360, 10)), 0.01f);
  // At 90 degrees, half the height at distance 10 is 10 units or 360 pixels. So 10 up is the top
  // edge, 720, and 5 to the right is 640 + 180 = 820.
  EXPECT_LT(glm::distance(camera.WorldToScreenPoint({11, 12, -2}), Vec3(820, 720, 10)), 0.01f);

  // Dividing by a negative depth mirrors the point: it lies 48 above the camera but comes out
  // below the screen. The negative z tells callers that it is behind.
  const Vec3 behind = camera.WorldToScreenPoint({-4, 50, 3});
  EXPECT_LT(behind.y, 0);
  EXPECT_NEAR(behind.z, -5, 1e-4);
}

TEST_F(CameraTest, RaysAndTheProjectionAgreeWithScreenPoints) {
  camera.shift = {-0.5f, 0.1f};
  // Size 0 leaves the perspective view in place, 8 makes it orthographic.
  for (const float orthographicSize : {0.0f, 8.0f}) {
    camera.orthographicSize = orthographicSize;
    const Vec3 point(9, 4, 6);
    const Vec2 screen = camera.WorldToScreenPoint(point);
    const Ray ray = camera.ScreenPointToRay(screen);
    // This holds only if the ray's direction has length 1, since At() is given a plain distance.
    EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-3f);

    const Vec4 clip = camera.Projection() * camera.View() * Vec4(point, 1);
    // Clip space runs from -1 to 1 with y up; this brings it to pixels counted from the bottom
    // left.
    EXPECT_LT(glm::distance((Vec2(clip) / clip.w + 1.0f) / 2.0f * Screen::Size(), screen), 0.01f);
  }
}

TEST_F(CameraTest, TheFitSaysWhichExtentAScreenOfAnotherShapeKeeps) {
  using enum Camera::Fit;
  const struct {
    Camera::Fit fit;
    int width, height;
    bool keepsWidth;
  } cases[] = {{Height, 960, 720, false}, {Width, 960, 720, true},     {Width, 1600, 720, true},
               {Contain, 960, 720, true}, {Contain, 1600, 720, false}, {Cover, 960, 720, false},
               {Cover, 1600, 720, true}};
  // The top right corner of the 16:9 view. Whichever extent a fit keeps, this point stays at 1
  // along that axis; along the other it may move.
  const Vec3 topRight = camera.ScreenToWorldPoint({1280, 720, 10});
  for (const auto& [fit, width, height, keepsWidth] : cases) {
    SCOPED_TRACE(testing::Message() << EnumName(fit) << " at " << width);
    camera.fit = fit;
    Screen::SetWindowSize(width, height);
    Step();
    const Vec2 corner = Vec2(camera.WorldToScreenPoint(topRight)) / Screen::Size();
    EXPECT_NEAR(keepsWidth ? corner.x : corner.y, 1, 1e-4);
  }
}

TEST_F(CameraTest, ThePivotKeepsItsPlaceOnTheScreenWhileTheFitGrowsOrShrinksTheView) {
  camera.shift = {-0.5f, 0.1f};
  // Pivot plus shift is (0, -1), which is the bottom middle in coordinates from -1 to 1.
  camera.pivot = {0.5f, -1.1f};
  const Vec3 bottomMiddle = camera.ScreenToWorldPoint({640, 0, 10});
  const Vec3 middle = camera.ScreenToWorldPoint({640, 360, 10});
  for (const Camera::Fit fit : {Camera::Fit::Contain, Camera::Fit::Width}) {
    camera.fit = fit;
    for (const auto& [width, height] : {std::pair{800, 800}, {720, 1280}, {2400, 1080}}) {
      SCOPED_TRACE(testing::Message() << EnumName(fit) << " at " << width << "x" << height);
      Screen::SetWindowSize(width, height);
      Step();
      EXPECT_LT(glm::distance(Vec2(camera.WorldToScreenPoint(bottomMiddle)) / Screen::Size(), Vec2(0.5f, 0)),
                1e-4f);
      // What lay higher up comes down towards the pivot, or goes up from it.
      const float middleY = camera.WorldToScreenPoint(middle).y / Screen::Size().y;
      // Narrower than 16:9, both fits keep the width and show more height. At 800 x 800 the height
      // shown grows by 16/9, so the middle drops from 0.5 to about 0.28.
      if (width * 9 < height * 16) {
        EXPECT_LT(middleY, 0.45f);
      } else if (fit == Camera::Fit::Width) {
        // At 2400 x 1080 keeping the width cuts the height shown by 1.25, so the middle rises to
        // about 0.625. Contain keeps the height there and the middle stays.
        EXPECT_GT(middleY, 0.55f);
      } else {
        EXPECT_NEAR(middleY, 0.5f, 1e-4);
      }
      const Vec3 point(9, 4, 6);
      const Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint(point));
      EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-3f);
      const Vec4 clip = camera.Projection() * camera.View() * Vec4(point, 1);
      EXPECT_LT(glm::distance((Vec2(clip) / clip.w + 1.0f) / 2.0f * Screen::Size(),
                              Vec2(camera.WorldToScreenPoint(point))),
                0.01f);
    }
  }
}

TEST_F(CameraTest, TheMainCameraIsOneThatRuns) {
  SceneObject::Create("Other").AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), &camera);
  // The other camera still runs, but it is not marked as main and does not step in.
  camera.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace zarvo
