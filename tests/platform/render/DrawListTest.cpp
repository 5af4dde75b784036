/*
 * Checks what a camera's draw list holds after culling, sorting and batching, which lights a mesh
 * is given, and the curve of a punch. The draw tests go through Build(), which loads the given
 * children under a camera that sees layer 0 and fills the list from it. They then read the
 * batches, instances and quads directly. The light test uses Build() for its scene and camera
 * alone.
 */
#include <fmt/core.h>

#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Lighting.h"
#include "platform/render/Sway.h"
#include "support/EngineTest.h"

namespace zarvo {
namespace {

using testing::ElementsAre;

class DrawListTest : public EngineTest {
 protected:
  DrawListTest() { WriteResource("Tile.png", Texture(100, 100).ToPng()); }

  void Build(std::string_view children) {
    // The doubled braces are literal ones for fmt; the single pair takes the children.
    camera = LoadScene(fmt::format(R"({{"Camera": {{"layers": [0]}}, "children": [{}]}})", children))
                 .Get<Camera>();
    list.Build(*camera);
  }

  Camera* camera = nullptr;
  DrawList list;
};

TEST_F(DrawListTest, CopiesOutOfViewAndOtherLayersAreLeftOutAndTheRestShareACall) {
  Build(R"({"MeshRenderer": {"mesh": "Cube", "copies": [{"position": [0, 0, 9]}, {"position": [0, 0, -5]},
                                                        {"position": [50, 0, 5]}, {"position": [0, 0, 5]}]}},
           {"layer": 1, "position": [0, 0, 5], "MeshRenderer": {"mesh": "Cube"}})");
  ASSERT_EQ(list.batches.size(), 1);
  ASSERT_EQ(list.instances.size(), 2);
  // Each row keeps its translation in w, so this is the z of the first instance. The copy at 5
  // comes before the one at 9, although it is listed last.
  EXPECT_EQ(list.instances[0].toWorld[2].w, 5);
}

TEST_F(DrawListTest, SpritesGoByOrderThenFromFarToNearInOneCall) {
  Build(R"({"position": [0, 0, 9], "SpriteRenderer": {"sprite": "Tile", "sortOrder": 1, "blend": "Additive"}},
           {"position": [0, 0, 3], "SpriteRenderer": {"sprite": "Tile"}},
           {"position": [0, 0, 6], "SpriteRenderer": {"sprite": "Tile"}})");
  EXPECT_EQ(list.batches.size(), 1);
  // Six vertices a sprite, so every sixth one starts the next. The additive sprite shares the
  // batch with the others.
  ASSERT_EQ(list.quads.size(), 18);
  EXPECT_THAT((std::array{list.quads[0].position.z, list.quads[6].position.z, list.quads[12].position.z}),
              ElementsAre(6, 3, 9));
}

TEST_F(DrawListTest, ATiledSpriteKeepsItsBordersAndCutsItsLastTile) {
  // 25 of 100 pixels are border on the left and right, 0.25 units each, which leaves a middle tile
  // of 0.5. In a width of 1.25 the middle has 0.75 to fill: one whole tile and one cut to half,
  // whose picture ends at 0.5 instead of 0.75.
  WriteResource("Tile.sprite.json", R"({"border": [25, 0, 25, 0], "pivot": [0, 0]})");
  Build(
      R"({"position": [0, 0, 5], "SpriteRenderer": {"sprite": "Tile", "drawMode": "Tiled", "size": [1.25, 1]}})");
  std::vector<Vec4> spans;  // from and to, in space and in the picture
  // Vertices 0 and 2 of a quad lie on its left and right edges.
  for (std::size_t i = 0; i < list.quads.size(); i += 6)
    spans.emplace_back(list.quads[i].position.x, list.quads[i + 2].position.x, list.quads[i].uv.x,
                       list.quads[i + 2].uv.x);
  EXPECT_THAT(spans, testing::UnorderedElementsAre(Vec4(0, 0.25, 0, 0.25), Vec4(0.25, 0.75, 0.25, 0.75),
                                                   Vec4(0.75, 1, 0.25, 0.5), Vec4(1, 1.25, 0.75, 1)));
}

TEST_F(DrawListTest, AMeshTakesOnlyTheLightsThatReachIt) {
  Build(R"({"Light": {}}, {"layer": 1, "Light": {}},
           {"Light": {"kind": "Point", "range": 5}}, {"Light": {"kind": "Point", "range": 15}},
           {"Light": {"kind": "Spot", "range": 15}}, {"rotation": [0, 60, 0], "Light": {"kind": "Spot", "range": 15}})");
  Lighting lighting;
  lighting.Gather(*camera);
  Lighting::Chosen chosen;
  // The three are the plain light on layer 0, the point light with range 15 and the spot that
  // faces the box. The box begins 9 units away, out of reach of range 5, and the turned spot
  // points past it.
  EXPECT_EQ(lighting.Choose({{-1, -1, 9}, {1, 1, 11}}, chosen), 3);
}

TEST(PunchTest, SwingsBackOnlyAsFarAsItsElasticityAndRepeats) {
  for (const float elasticity : {0.0f, 0.7f}) {
    const Punch punch{.amount = {0, 2, 0}, .seconds = 3, .vibrations = 2, .elasticity = elasticity};
    Bounds reached;
    // 240 samples, 80 a second, cover one whole swing of 3 seconds.
    for (int i = 0; i < 240; ++i) reached.Add(punch.At(i / 80.0));
    EXPECT_NEAR(reached.max.y, 2, 1e-3);
    EXPECT_GE(reached.min.y, -2 * elasticity);
    // Two comparisons: it dips below zero exactly when there is some elasticity.
    EXPECT_EQ(reached.min.y<0, elasticity> 0);
    // 3000 seconds are a thousand whole repeats, so the phase is the same.
    EXPECT_NEAR(punch.At(0.4).y, punch.At(3000.4).y, 1e-3);
  }
}

}  // namespace
}  // namespace zarvo
