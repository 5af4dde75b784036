#pragma once

#include "models/geometry/Face.h"

// Nearly every shape is a skin over a row of rings.
namespace zarvo::models {

using Ring = std::vector<Vec3>;

struct Skinning {
  bool closed = true;  // a ring's last point joins its first
  bool capped = true;
};

// The faces look outwards when the rings rise along y and each runs from +x towards +z.
Faces SkinRings(const std::vector<Ring>& rings, Skinning skinning = {});

// Adds a face unless it has no area. Points that repeat count once.
void AddFace(const Ring& points, glm::ivec2 cell, Faces& faces);

// Points on the unit circle, as (x, z), with the middle of the arc at -z. At `square` 1 they lie on
// a square. Under 360 degrees there is one more point than sides.
std::vector<Vec2> Circle(int sides, float arc = 360, float square = 0);

// A smooth curve through the points, with `steps` pieces between each two.
std::vector<Vec4> Curved(const std::vector<Vec4>& points, int steps, bool closed);

// A counter-clockwise outline, moved inwards.
std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance);
// Turns the outline round if it runs clockwise.
void MakeCounterClockwise(std::vector<Vec2>& outline);

// Rings of the outline along a path of (x, y, z, radius), turning as little as they can.
std::vector<Ring> Sweep(const std::vector<Vec2>& outline, const std::vector<Vec4>& path, bool loop);

}  // namespace zarvo::models
