/*
 * Paints canvases with a painter of its own and inspects the vertices, colours and batches that
 * come out. Paint runs one frame and reduces its triangles to a total area and a bounding
 * rectangle, which is enough to check partly filled images and particles. The later tests look at
 * batches directly, count memory allocations and push many sprites through the atlas.
 */
#include "platform/render/ParticleSystem.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Painter.h"
#include "platform/ui/graphics/Text.h"
#include "support/Allocations.h"
#include "support/UiTest.h"

namespace zarvo {
namespace {

class PaintingTest : public UiTest {
 protected:
  // The area of all triangles, and the rectangle around them.
  std::pair<float, Rect> Paint() {
    painter.PaintFrame();
    float area = 0;
    // The bounds start inside out, so the first vertex replaces both corners. A frame without
    // vertices would return them like this.
    Rect bounds{Vec2(1e9f), Vec2(-1e9f)};
    const auto vertices = painter.Vertices();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      bounds = {glm::min(bounds.min, vertices[i].position), glm::max(bounds.max, vertices[i].position)};
      // Three vertices in a row make a triangle, and the third closes it. Half the cross product
      // of two sides is its area, and the absolute value makes the winding irrelevant.
      if (i % 3 != 2) continue;
      const Vec2 a = vertices[i].position - vertices[i - 2].position;
      const Vec2 b = vertices[i - 1].position - vertices[i - 2].position;
      area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    return {area, bounds};
  }

  Painter painter;
};

TEST_F(PaintingTest, AFilledImageCoversItsAmountFromItsStart) {
  LoadCanvas(
      R"({"name": "I", "Box": {"anchor": "BottomLeft", "size": 100}, "Image": {"sprite": "Ui/Icons/Dot"}})");
  const struct {
    Image::Fill fill;
    float amount;
    Rect bounds;
  } cases[] = {
      {Image::Fill::Left, 0.25f, {{0, 0}, {25, 100}}},
      {Image::Fill::Top, 0.5f, {{0, 50}, {100, 100}}},
      {Image::Fill::Clockwise, 0.25f, {{50, 50}, {100, 100}}},
      {Image::Fill::Anticlockwise, 0.5f, {{0, 0}, {50, 100}}},
      {Image::Fill::Clockwise, 0.875f, {{0, 0}, {100, 100}}},
  };
  for (const auto& [fill, amount, expected] : cases) {
    The<Image>("I").fill = fill;
    The<Image>("I").amount = amount;
    const auto [area, bounds] = Paint();
    // The area tells what the bounds can't: clockwise at 0.875 spans the full square but covers
    // only 8750 of its 10000.
    EXPECT_NEAR(area, amount * 100 * 100, 1) << EnumName(fill);
    EXPECT_LT(glm::distance(bounds.min, expected.min) + glm::distance(bounds.max, expected.max), 0.1f)
        << EnumName(fill);
  }
}

TEST_F(PaintingTest, GroupsFadeMasksCullAndCanvasesSort) {
  LoadCanvas(R"({"Group": {"alpha": 0.5}, "children": [
    {"Canvas": {"order": 1}, "Box": {"size": 10}, "Image": {"color": "#ff0000"}},
    {"Box": {"size": 10}, "Image": {"color": "#00ff00"}, "Group": {"alpha": 0.5}},
    {"Box": {"size": 10}, "Mask": {}, "children": [{"position": [50, 0, 0], "Image": {}}]}]})");
  Paint();
  // Two images of six vertices are left; the third lies 50 units away from a mask 10 wide and is
  // culled.
  ASSERT_EQ(painter.Vertices().size(), 12);
  // Green passes two groups: 255 * 0.5 * 0.5 is about 64, and the colour is multiplied by its
  // alpha. Red passes one, which gives 128, and comes last because its canvas has order 1, though
  // it stands first in the tree.
  EXPECT_THAT(painter.Vertices().front().color, testing::ElementsAre(0, 64, 0, 64));
  EXPECT_THAT(painter.Vertices().back().color, testing::ElementsAre(128, 0, 0, 128));
}

TEST_F(PaintingTest, ParticlesAreDrawnAroundTheirBox) {
  LoadCanvas(R"({"Box": {"anchor": "BottomLeft", "pos": [300, 200]}, "UiParticles": {},
                 "ParticleSystem": {"speed": 0, "size": 20, "emissionRate": 0, "bursts": [{"count": 1}]}})");
  Step();
  const Rect bounds = Paint().second;
  // One particle of size 20 without speed reaches 10 units to each side of the box at 300, 200.
  EXPECT_LT(glm::distance(bounds.min, Vec2(290, 190)) + glm::distance(bounds.max, Vec2(310, 210)), 0.1f);
}

TEST_F(PaintingTest, ShapesIconsAndTextsShareOneBatchAndACountingLabelAllocatesNothing) {
  LoadCanvas(R"({"Box": {"size": 100}, "Image": {"slant": 0.2, "outline": 4}},
                {"name": "Score", "Text": {"text": "0123456789", "outline": 0.1, "shadow": 0.1}},
                {"Box": {"size": 100}, "Image": {"sprite": "Ui/Icons/Coin"}})");
  Paint();
  EXPECT_EQ(painter.Batches().size(), 1);

  Text& score = The<Text>("Score");
  // Counting starts after the first paint, which has already drawn all ten digits, so no glyph is
  // new in the loop.
  const std::size_t before = AllocationsSoFar();
  // Powers of 7 run from 1 to 40353607, so the label grows from one digit to eight. The next power
  // ends the loop and still fits an int.
  for (int number = 1; number < 100'000'000; number *= 7) {
    score.SetNumber(number);
    Step();
    painter.PaintFrame();
  }
  EXPECT_EQ(AllocationsSoFar(), before);
}

TEST_F(PaintingTest, AFullAtlasStartsAfresh) {
  LoadCanvas(R"({"name": "I", "Box": {"size": 300}, "Image": {}})");
  // Keeps every sprite alive to the end, so room in the atlas can't come from sprites that were
  // released.
  std::vector<Asset<Sprite>> kept;
  for (int i = 0; i < 60; ++i) {
    The<Image>("I").sprite = kept.emplace_back(Sprite::Of(std::make_shared<Texture>(300, 300)));
    Paint();
    ASSERT_EQ(painter.Batches().front().source.kind, Painter::Source::Kind::Atlas) << i;
  }
}

}  // namespace
}  // namespace zarvo
