/*
 * Reads anchors and insets from data nodes. An anchor may be a name, looked up in a fixed table;
 * otherwise both types go through ReadRepeated, which makes four numbers of the shorter forms.
 */
#include "platform/ui/layout/Anchor.h"

#include <array>

#include "platform/data/DataNode.h"

namespace zarvo {
namespace {

struct NamedAnchor {
  std::string_view name;
  float x0, y0, x1, y1;
};

// Fractions with y upwards, so the top is 1. Where both ends agree the anchor is a point; the Fill
// names span at least one direction.
constexpr std::array<NamedAnchor, 16> kNamedAnchors = {{
    {"TopLeft", 0, 1, 0, 1},
    {"Top", 0.5f, 1, 0.5f, 1},
    {"TopRight", 1, 1, 1, 1},
    {"Left", 0, 0.5f, 0, 0.5f},
    {"Center", 0.5f, 0.5f, 0.5f, 0.5f},
    {"Right", 1, 0.5f, 1, 0.5f},
    {"BottomLeft", 0, 0, 0, 0},
    {"Bottom", 0.5f, 0, 0.5f, 0},
    {"BottomRight", 1, 0, 1, 0},
    {"Fill", 0, 0, 1, 1},
    {"FillTop", 0, 1, 1, 1},
    {"FillMiddle", 0, 0.5f, 1, 0.5f},
    {"FillBottom", 0, 0, 1, 0},
    {"FillLeft", 0, 0, 0, 1},
    {"FillCenter", 0.5f, 0, 0.5f, 1},
    {"FillRight", 1, 0, 1, 1},
}};

// One, two or four numbers, repeated to make four.
Vec4 ReadRepeated(const DataNode& node) {
  if (node.IsList() && node.ListSize() == 2) {
    Vec2 pair;
    Read(node, pair);
    // For an anchor, [0.5, 1] becomes a point with equal ends; for insets, [10, 5] becomes left
    // 10, top 5, right 10, bottom 5.
    return {pair, pair};
  }
  Vec4 four;
  Read(node, four);
  return four;
}

}  // namespace

void Read(const DataNode& node, Anchor& anchor) {
  if (node.IsText()) {
    const auto named = std::ranges::find(kNamedAnchors, node.Text(), &NamedAnchor::name);
    // Fail must not return, as the entry found is read next.
    if (named == kNamedAnchors.end()) node.Fail(std::string(node.Text()) + " is no anchor");
    anchor = {{named->x0, named->y0}, {named->x1, named->y1}};
  } else {
    const Vec4 numbers = ReadRepeated(node);
    anchor = {{numbers.x, numbers.y}, {numbers.z, numbers.w}};
  }
}

void Read(const DataNode& node, Insets& insets) {
  const Vec4 numbers = ReadRepeated(node);
  insets = {numbers.x, numbers.y, numbers.z, numbers.w};
}

}  // namespace zarvo
