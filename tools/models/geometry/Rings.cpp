/*
 * Builds rows of points and turns them into faces. Circle, Curved and Inset make outlines and
 * paths, Sweep sets an outline along a path, and SkinRings joins neighbouring rings with quads.
 * AddFace lets shapes repeat points or shrink a ring to nothing, because it drops what has
 * collapsed. Winding matters throughout: Inset needs counter-clockwise outlines, and the order of
 * the rings decides which side is the front.
 */
#include "models/geometry/Rings.h"

namespace zarvo::models {
namespace {

constexpr float kTiny = 1e-6f;

// Gives zero for a vector too short to have a direction. Sweep recognises the ends of an open path
// by that.
template <class Vector>
Vector Unit(Vector vector) {
  const float length = glm::length(vector);
  return length > kTiny ? vector / length : Vector();
}

// Beyond the ends it goes round, or stays at the end.
template <class T>
const T& At(const std::vector<T>& list, long index, bool closed) {
  // One size is added before the remainder because that of a negative index would be negative, so
  // a closed list takes indices down to -size.
  const long size = std::ssize(list);
  return list[closed ? (index + size) % size : std::clamp(index, 0L, size - 1)];
}

}  // namespace

// There must be at least one ring, and all need as many points as the first, since points are
// joined by index.
Faces SkinRings(const std::vector<Ring>& rings, Skinning skinning) {
  Faces faces;
  const int points = static_cast<int>(rings.front().size());
  for (int row = 0; row + 1 < std::ssize(rings); ++row) {
    for (int i = 0; i < points - (skinning.closed ? 0 : 1); ++i) {
      const int next = (i + 1) % points;
      AddFace({rings[row][i], rings[row + 1][i], rings[row + 1][next], rings[row][next]}, {i, row}, faces);
    }
  }
  // The last ring is reversed so that the two caps face opposite ways. They take the cells of the
  // first and last rows.
  if (skinning.capped) {
    AddFace(rings.front(), {0, 0}, faces);
    AddFace({rings.back().rbegin(), rings.back().rend()}, {0, rings.size() - 2}, faces);
  }
  return faces;
}

// Of points that repeat in a row the last is kept, so a quad that touches the tip of a cone
// becomes a triangle. The area limit is squared because the normal's length is an area.
void AddFace(const Ring& points, glm::ivec2 cell, Faces& faces) {
  Face face{.cell = cell};
  for (long i = 0; i < std::ssize(points); ++i) {
    if (glm::distance(points[i], At(points, i + 1, /*closed=*/true)) > kTiny)
      face.corners.push_back({points[i]});
  }
  if (glm::length(face.AreaNormal()) > kTiny * kTiny) faces.push_back(std::move(face));
}

// Eight sides start at -67.5 degrees and end at -112.5, with a flat side across -90. An arc of 90
// in 3 sides runs from -135 to -45 with 4 points.
std::vector<Vec2> Circle(int sides, float arc, float square) {
  const bool whole = arc >= 360;
  const float step = std::min(arc, 360.0f) / static_cast<float>(sides);
  // A whole circle turns a flat side to the front.
  const float first = whole ? -90 + step / 2 : -90 - arc / 2;
  std::vector<Vec2> points;
  for (int i = 0; i < sides + (whole ? 0 : 1); ++i) {
    const float angle = glm::radians(first + step * static_cast<float>(i));
    const Vec2 point(std::cos(angle), std::sin(angle));
    // Dividing by the larger coordinate pushes the point out onto the square from -1 to 1.
    points.push_back(Lerp(point, point / std::max(std::abs(point.x), std::abs(point.y)), square));
  }
  return points;
}

// A Catmull-Rom spline, which passes through the points themselves; with 1 step it returns just
// them. Three points at 4 steps give 9 points when open and 12 when closed.
std::vector<Vec4> Curved(const std::vector<Vec4>& points, int steps, bool closed) {
  std::vector<Vec4> curve;
  for (long i = 0; i < std::ssize(points) - (closed ? 0 : 1); ++i) {
    const Vec4 a = At(points, i - 1, closed), b = points[i], c = At(points, i + 1, closed),
               d = At(points, i + 2, closed);
    for (int step = 0; step < steps; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(steps);
      curve.push_back(
          b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
    }
  }
  if (!closed) curve.push_back(points.back());
  return curve;
}

std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance) {
  std::vector<Vec2> inset;
  for (long i = 0; i < std::ssize(outline); ++i) {
    const Vec2 in = Unit(outline[i] - At(outline, i - 1, true)),
               out = Unit(At(outline, i + 1, true) - outline[i]);
    // At a right angle the corner moves by the full distance along both axes. The lower limit
    // keeps sharp spikes from shooting far away.
    const Vec2 mitre = (in + out) / std::max(1 + glm::dot(in, out), 0.3f);
    inset.push_back(outline[i] + Vec2(-mitre.y, mitre.x) * distance);
  }
  return inset;
}

void MakeCounterClockwise(std::vector<Vec2>& outline) {
  float area = 0;
  for (long i = 0; i < std::ssize(outline); ++i) {
    const Vec2 next = At(outline, i + 1, /*closed=*/true);
    // The sum is twice the signed area, negative for a clockwise outline.
    area += outline[i].x * next.y - next.x * outline[i].y;
  }
  if (area < 0) std::ranges::reverse(outline);
}

std::vector<Ring> Sweep(const std::vector<Vec2>& outline, const std::vector<Vec4>& path, bool loop) {
  std::vector<Ring> rings;
  Vec3 across, before;
  for (long i = 0; i < std::ssize(path); ++i) {
    const Vec3 here(path[i]);
    const Vec3 in = Unit(here - Vec3(At(path, i - 1, loop))), out = Unit(Vec3(At(path, i + 1, loop)) - here);
    const Vec3 along = Unit(in + out), bend = Unit(out - in);
    // Any start will do that isn't nearly parallel to the path, or the projection below would
    // leave next to nothing.
    if (i == 0) across = std::abs(along.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
    // Carries the last direction over by the shortest rotation, so the tube doesn't spin about
    // itself. The next line removes the part along the path that rounding leaves.
    if (i > 0) across = Quat(before, along) * across;
    across = Unit(across - along * glm::dot(across, along));
    before = along;
    // At a bend the ring is a slanted cut, and so wider.
    const float widening = in == Vec3() || out == Vec3() ? 0 : 1 / std::max(glm::dot(in, along), 0.5f) - 1;
    Ring& ring = rings.emplace_back();
    for (const Vec2& point : outline) {
      const Vec3 offset = (across * point.x + glm::cross(across, along) * point.y) * path[i].w;
      // Stretches only towards the bend. A right angle widens by 0.414, and the limit of 0.5 above
      // stops at double width.
      ring.push_back(here + offset + bend * glm::dot(offset, bend) * widening);
    }
  }
  // SkinRings doesn't join the last ring to the first, so the first is repeated.
  if (loop) rings.push_back(rings.front());
  return rings;
}

}  // namespace zarvo::models
