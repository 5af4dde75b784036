/*
 * Loads boxes from JSON and compares their rectangles on the screen with sides worked out by hand.
 * The tests go from single anchored boxes through other screen shapes to rows, columns and grids,
 * where a parent's layout places the children or grows with them. Unless a test resizes it, the
 * screen is 1920 by 1080 and one unit is one pixel, with the origin at the bottom left.
 */
#include "platform/ui/layout/Box.h"
#include "support/UiTest.h"

namespace zarvo {
namespace {

using testing::FloatNear;
using testing::Pointwise;

class LayoutTest : public UiTest {
 protected:
  // Left, bottom, right and top.
  static void ExpectAt(std::string_view name, std::array<float, 4> sides) {
    const Rect rect = The<Box>(name).ScreenRect();
    EXPECT_THAT((std::array{rect.min.x, rect.min.y, rect.max.x, rect.max.y}),
                Pointwise(FloatNear(0.01f), sides))
        << name;
  }
};

TEST_F(LayoutTest, BoxesLieWhereTheyAreAnchored) {
  LoadCanvas(R"(
    {"name": "Middle", "Box": {"size": [200, 100]}},
    {"name": "Corner", "Box": {"anchor": "TopRight", "pos": [-20, -30], "size": 100}, "children": [
      {"name": "NoBox", "children": [{"name": "Inner", "Box": {"anchor": "Fill", "margin": [1, 2, 3, 4]}}]}]},
    {"name": "Bar", "Box": {"anchor": "FillBottom", "margin": [10, 0], "size": [0, 50]}, "active": false},
    {"name": "Posed", "Box": {"anchor": "BottomLeft", "size": [100, 40]}, "position": [300, 0, 0], "scale": 2,
     "rotation": [0, 0, 90]})");
  ExpectAt("Middle", {860, 490, 1060, 590});
  ExpectAt("Corner", {1800, 950, 1900, 1050});
  // The margin counts left, top, right, bottom: 1800 + 1, 1050 - 2, 1900 - 3 and 950 + 4. The
  // object without a box in between changes nothing.
  ExpectAt("Inner", {1801, 954, 1897, 1048});
  // The bar is inactive and still has its place.
  ExpectAt("Bar", {10, 0, 1910, 50});
  // Scaled by 2, the box is 200 by 80. The quarter turn about its bottom left corner at x = 300
  // stands it upright, to the left of that point.
  ExpectAt("Posed", {220, 0, 300, 200});

  // The box's middle goes to the point, so its corner lands on 0, 0.
  The<Box>("Middle").MoveToScreenPoint({100, 50});
  ExpectAt("Middle", {0, 0, 200, 100});
}

TEST_F(LayoutTest, TheWholeReferenceAreaStaysInViewAtAnyScreenShape) {
  LoadCanvas(R"({"name": "All", "Box": {"anchor": "Fill"}})");
  // The smaller of the two ratios to 1920 by 1080 sets the scale. For 1024 by 768 it is 1024 /
  // 1920, so the height becomes 768 * 1920 / 1024 = 1440 units.
  for (const auto& [screen, units] : {std::pair{Vec2(1280, 720), Vec2(1920, 1080)},
                                      {Vec2(1600, 720), Vec2(2400, 1080)},
                                      {Vec2(1024, 768), Vec2(1920, 1440)}}) {
    Resize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    EXPECT_LT(glm::distance(The<Box>("All").Size(), units), 0.01f);
    ExpectAt("All", {0, 0, screen.x, screen.y});
  }
}

TEST_F(LayoutTest, ARowSkipsInactiveChildrenAndSharesWhatIsLeft) {
  LoadCanvas(
      R"({"Box": {"anchor": "BottomLeft", "size": [1000, 100]}, "Layout": {"spacing": 10, "padding": 5}, "children": [
    {"name": "A", "Box": {"anchor": "Top", "size": [100, 40]}},
    {"name": "Off", "Box": {"size": 500}, "active": false},
    {"name": "Loose", "Box": {"size": 20, "loose": true}},
    {"name": "B", "Box": {"anchor": "Fill"}},
    {"name": "C", "Box": {"anchor": "FillMiddle", "size": [0, 20]}}]})");
  ExpectAt("A", {5, 55, 105, 95});
  // Padding leaves 990 units. A's 100 and two gaps of 10 leave 870, so B and C get 435 each. The
  // inactive and the loose child take neither room nor a gap.
  ExpectAt("B", {115, 5, 550, 95});
  ExpectAt("C", {560, 40, 995, 60});
  ExpectAt("Loose", {490, 40, 510, 60});
}

TEST_F(LayoutTest, AColumnGrowsWithItsGridAndItsWrappedText) {
  LoadCanvas(R"({"name": "Column", "Box": {"anchor": "TopLeft", "size": [250, 0], "fit": "Height"},
                 "Layout": {"kind": "Column", "spacing": 10}, "children": [
    {"name": "Words", "Box": {"anchor": "FillMiddle", "fit": "Height"},
     "Text": {"text": "wwww wwww wwww", "size": 50, "wrap": true, "lineHeight": 1}},
    {"Box": {"anchor": "FillMiddle", "fit": "Height"},
     "Layout": {"kind": "Grid", "cell": 100, "spacing": 20, "align": "TopLeft"}, "children": [
       {"Box": {}}, {"name": "Second", "Box": {"anchor": "Fill"}}, {"name": "Third", "Box": {"anchor": "Fill"}}]}]})");
  // Each word has a line of its own: three lines of 50 make 150.
  ExpectAt("Words", {0, 930, 250, 1080});
  ExpectAt("Second", {120, 820, 220, 920});
  // Two cells and a gap take 220 of the 250 units, so the third cell starts a new row. The column
  // is 150 + 10 + 220 = 380 high.
  ExpectAt("Third", {0, 700, 100, 800});
  ExpectAt("Column", {0, 700, 250, 1080});
}

}  // namespace
}  // namespace zarvo
