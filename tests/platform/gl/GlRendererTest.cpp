/*
 * Draws small scenes written as JSON on an offscreen display and compares single pixels with
 * colours worked out from the scene. Load builds the scene under a camera, Quad writes one object
 * of it, and ColorAt draws a new frame and reads one point of it. The last test reads no pixels
 * and counts allocations over repeated frames instead.
 */
#include <fmt/core.h>

#include "platform/device/Screen.h"
#include "platform/gl/GlRenderer.h"
#include "platform/headless/OffscreenDisplay.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"

namespace zarvo {
namespace {

// The distance is taken over the three channels together and leaves room for 8-bit rounding: 0x80
// is 128 / 255 = 0.502 where a test says 0.5.
MATCHER_P3(Shows, r, g, b, "") { return glm::distance(arg, Vec3(r, g, b)) < 0.03f; }

class GlRendererTest : public EngineTest {
 protected:
  static constexpr int kSide = 128;

  GlRendererTest() {
    Screen::SetWindowSize(kSide, kSide);
    Step();
    display.emplace();
  }

  // Its camera sees from -1 to 1 each way at z = 1.
  SceneObject& Load(std::string_view children, std::string_view cameraFields = R"("layers": [0])") {
    return LoadScene(
        fmt::format(R"({{"Camera": {{"fieldOfView": 90, {}}}, "children": [{}]}})", cameraFields, children));
  }

  static std::string Quad(std::string_view place, std::string_view material) {
    return fmt::format(R"({{{}, "MeshRenderer": {{"mesh": "Quad", "material": {{{}}}}}}})", place, material);
  }

  Vec3 ColorAt(float x, float y) {
    // Maps -1..1 to pixels: 0.25 gives 1.25 * 64 = 80. A coordinate has to stay below 1, which
    // would give 128, one past the last pixel.
    const glm::ivec2 pixel = (Vec2(x, y) + 1.0f) * (kSide / 2.0f);
    return display->Draw().Screenshot()->Pixel(pixel.x, pixel.y).ToVec4();
  }

  std::optional<OffscreenDisplay> display;
};

// The blue quad, 4 by 2 at z = 2, fills the upper half of the view, and its negative scale mirrors
// it. Red comes before it in the scene yet has to cover it, so depth decides and not order. The
// overlay's quad spans 5.5 to 9.5 at z = 10, which is 0.55 to 0.95 on screen, so it adds green to
// red at 0.75 and leaves the point at 0.25 alone.
TEST_F(GlRendererTest, HidesBlendsAndStacksAlikeAtEveryQuality) {
  Load(Quad(R"("position": [0.5, 0.5, 1])", R"("shader": "Unlit", "color": "#ff0000")") + "," +
           Quad(R"("position": [0, 1, 2], "scale": [-4, 2, 1])", R"("shader": "Unlit", "color": "#0000ff")") +
           "," +
           Quad(R"("position": [-0.5, 0.5, 1])",
                R"("shader": "Unlit", "color": "#00ff0080", "blend": "Alpha")") +
           "," + Quad(R"("position": [-0.5, -0.5, 1], "rotation": [0, 180, 0])", R"("shader": "Unlit")") +
           "," +
           Quad(R"("position": [7.5, 7.5, 10], "scale": 4, "layer": 1)",
                R"("shader": "Unlit", "color": "#00ff00", "blend": "Additive")") +
           R"(, {"name": "Over", "Camera": {"overlay": true, "fieldOfView": 90, "layers": [1]}})",
       R"("layers": [0], "stack": ["Over"], "background": "#333333")");

  const struct {
    RenderSettings settings;
    int resolution;
  } cases[] = {{{}, kSide},
               {{.renderScale = 0.5f}, kSide},
               {{.multisampleInSoftware = true}, kSide},
               {{.renderScale = 0.5f, .multisampleInSoftware = true}, kSide},
               {{}, kSide / 2}};
  for (const auto& [settings, resolution] : cases) {
    Global<RenderSettings>() = settings;
    Screen::SetResolution(resolution, resolution);
    Step();
    EXPECT_THAT(ColorAt(0.25f, 0.25f), Shows(1, 0, 0)) << "the nearer hides the farther";
    EXPECT_THAT(ColorAt(-0.5f, 0.5f), Shows(0, 0.5, 0.5)) << "half green over a mirrored blue";
    EXPECT_THAT(ColorAt(-0.5f, -0.5f), Shows(0.2, 0.2, 0.2)) << "a back is not drawn";
    EXPECT_THAT(ColorAt(0.75f, 0.75f), Shows(1, 1, 0)) << "the overlay adds, though it is farther";
  }
}

// Ambient light gives 0.2 blue and the first lamp 0.5 red. The spot adds green at the middle of
// its quad, but not at y = 0.4, which is atan(0.4) = 21.8 degrees off its axis; the quad's corners
// are farther off still, hence the per-pixel shader. The last quad lies beyond fogEnd, so half of
// its colour is white: (0.5, 0, 0.2) becomes (0.75, 0.5, 0.6).
TEST_F(GlRendererTest, LitSurfacesTakeAmbientLampsAndFog) {
  Load(Quad(R"("position": [-0.5, 0.5, 1])", R"("fog": false)") + "," +
       Quad(R"("position": [0.5, 0, 1], "scale": [1, 2, 1])", R"("shader": "LitPerPixel", "fog": false)") +
       "," + Quad(R"("position": [-5, -5, 10], "scale": 4)", "") + R"(,
       {"Atmosphere": {"sky": "#000033", "ground": "#000033", "fog": ["#ffffff", 0.5], "fogStart": 0, "fogEnd": 5}},
       {"Light": {"color": "#800000"}},
       {"position": [0.5, 0, 0], "Light": {"kind": "Spot", "color": "#00ff00", "range": 100, "spotAngle": 20}})");
  EXPECT_THAT(ColorAt(-0.5f, 0.5f), Shows(0.5, 0, 0.2));
  EXPECT_THAT(ColorAt(0.5f, 0), Shows(0.5, 1, 0.2));
  EXPECT_THAT(ColorAt(0.5f, 0.4f), Shows(0.5, 0, 0.2));
  EXPECT_THAT(ColorAt(-0.5f, -0.5f), Shows(0.75, 0.5, 0.6));
}

// At 16 pixels per unit the 32-pixel texture is 2 units wide and fills the view. The main camera
// leaves out layer 1, so red can reach the screen only through the sprite, and a flipped texture
// would swap the two colours checked.
TEST_F(GlRendererTest, ASpriteShowsWhatAnotherCameraDrewInTheSameFrameTheRightWayUp) {
  WriteResource("Monitor.json", R"({"size": [32, 32]})");
  Load(R"({"Camera": {"target": "Monitor", "layers": [1], "fieldOfView": 90, "background": "#00000000"}},
          {"position": [0, 0, 1], "SpriteRenderer": {"sprite": {"renderTexture": "Monitor", "pixelsPerUnit": 16}}},)" +
           Quad(R"("position": [0.5, 0.5, 1], "layer": 1)", R"("shader": "Unlit", "color": "#ff0000")"),
       R"("layers": [0], "background": "#0000ff")");
  EXPECT_THAT(ColorAt(0.5f, 0.5f), Shows(1, 0, 0));
  EXPECT_THAT(ColorAt(0.5f, -0.5f), Shows(0, 0, 1));
}

TEST_F(GlRendererTest, BloomComesFromTheHighestVolumeAndOnlyWhenTheCameraAsks) {
  Camera& camera = *Load(Quad(R"("position": [-0.5, 0, 1])", R"("shader": "Unlit")") + R"(,
      {"Volume": {"priority": 2, "bloom": {"tint": "#ff0000"}}},
      {"Volume": {"priority": 1, "bloom": {"tint": "#00ff00", "intensity": 1}}})")
                        .Get<Camera>();
  // The quad ends at x = 0, so the point at 0.1 is lit by bloom alone.
  EXPECT_THAT(ColorAt(0.1f, 0), Shows(0, 0, 0));
  camera.postProcessing = true;
  EXPECT_GT(ColorAt(0.1f, 0).r, 0.1f);
  EXPECT_EQ(ColorAt(0.1f, 0).g, 0);
}

// Both quads cover x from -1 to 0 on screen at the same size, one at z = 10 and one at z = 100, so
// only distance sets them apart. The point at -0.03 is pixel 62, two short of the edge at 64,
// where blur mixes in the dark background.
TEST_F(GlRendererTest, DepthOfFieldBlursTheDistanceAndKeepsTheSubjectSharp) {
  Load(Quad(R"("position": [-5, 5, 10], "scale": [10, 6, 1])", R"("shader": "Unlit")") + "," +
           Quad(R"("position": [-50, -50, 100], "scale": [100, 60, 1])", R"("shader": "Unlit")") +
           R"(, {"Volume": {"depthOfField": {"focusDistance": 5, "aperture": 6.5, "focalLength": 108}}})",
       R"("postProcessing": true)");
  for (const bool multisample : {false, true}) {
    Global<RenderSettings>().multisampleInSoftware = multisample;
    EXPECT_THAT(ColorAt(-0.2f, 0.5f), Shows(1, 1, 1));
    EXPECT_GT(ColorAt(-0.03f, 0.5f).r, 0.9f);
    EXPECT_LT(ColorAt(-0.03f, -0.5f).r, 0.8f);
  }
}

TEST_F(GlRendererTest, ASteadyFrameAllocatesNothing) {
  Load(
      R"({"position": [0, 0, 5], "MeshRenderer": {"mesh": "Cube", "sway": {"turn": {"amount": 9, "seconds": 1}}},
           "ParticleSystem": {}, "Light": {}, "Volume": {"bloom": {"intensity": 1}}})",
      R"("postProcessing": true)");
  RunFor(0.5);
  // These draws come before the count, so that what is allocated once for the first frames is not
  // held against the steady ones.
  for (int frame = 0; frame < 3; ++frame) display->Draw().Finish();
  const std::size_t before = AllocationsSoFar();
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    display->Draw().Finish();
  }
  EXPECT_EQ(AllocationsSoFar(), before);
}

}  // namespace
}  // namespace zarvo
