#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/base/Math.h"

namespace zarvo::models {

struct Corner {
  Vec3 position;
  Vec2 uv;
  Vec4 color{1};
};

// What a face takes from the statements around it.
struct Style {
  int node = 0;
  int material = 0;
  int slot = 0;
  float glow = 0;
  // Faces of one shape that meet at under this angle are shaded as one.
  float smooth = 0;
  // The nodes among which its corners find their bones, and over what distance two are blended.
  std::vector<int> bones;
  float blend = 0.04f;
  Vec2 fade;  // if they differ, the heights in the model over which the first bone gives way to the second
  bool castsShadow = true;
  // The statements whose colours and whose slots it wears.
  int colorOwner = 0;
  int slotOwner = 0;
};

// A polygon whose corners run clockwise, seen from the front.
struct Face {
  std::vector<Corner> corners;
  glm::ivec2 cell;  // its place around and along its shape, for patterns
  int shape = 0;
  Style style;

  // As long as twice the area.
  Vec3 AreaNormal() const;
  Vec3 Center() const;
  void Flip() { std::ranges::reverse(corners); }
  // Corner numbers, three for each triangle. The face may be concave.
  std::vector<int> Triangles() const;
};

using Faces = std::vector<Face>;

// The face, cut into pieces whose edges are no longer than `length`.
Faces Subdivided(const Face& face, float length);

}  // namespace zarvo::models
