/*
 * Changes faces that already exist: it drops, cuts or flips them, or moves their corners. Refine
 * and Deform run their options in a fixed order, whatever order they were written in. Each
 * deformation measures the box anew, so it works on the result of the one before. Only corners
 * move, so a smooth twist or bend needs enough rings or a grid to begin with.
 */
#include "models/geometry/Reshape.h"

#include <glm/matrix.hpp>

namespace zarvo::models {
namespace {

// The names come in pairs for x, y and z, the negative side first: top is index 3, so axis 1 and
// +1.
Vec3 DirectionNamed(const std::string& name) {
  constexpr std::array kNames = {"left", "right", "bottom", "top", "front", "back"};
  const auto index = static_cast<int>(std::ranges::find(kNames, name) - kNames.begin());
  if (index == std::ssize(kNames))
    throw Mistake(name + " is none of left, right, bottom, top, front and back");
  Vec3 direction;
  direction[index / 2] = index % 2 ? 1 : -1;
  return direction;
}

// From -1 to 1 each way, and the same for the same place, so that faces stay joined.
Vec3 Noise(Vec3 place, std::uint32_t seed) {
  // The odd offset keeps round coordinates away from the cells' edges.
  const glm::ivec3 cell = glm::floor(place * 500.0f + 0.377f);
  // Corners in one cell, 0.002 wide, share their noise. The standard lays down what seed_seq
  // generates, so a seed gives the same result on every platform.
  std::seed_seq mixer{cell.x, cell.y, cell.z, static_cast<int>(seed)};
  std::array<std::uint32_t, 3> bits{};
  mixer.generate(bits.begin(), bits.end());
  return Vec3(bits[0], bits[1], bits[2]) * 0x1p-31f - 1.0f;
}

// The box is taken before the first corner moves, so all corners are measured against the same
// one.
template <class Move>
void MoveCorners(Faces& faces, Move move) {
  const Bounds bounds = BoundsOf(faces);
  for (Face& face : faces) {
    for (Corner& corner : face.corners) corner.position = move(corner.position, bounds);
  }
}

}  // namespace

Bounds BoundsOf(const Faces& faces) {
  Bounds bounds;
  for (const Face& face : faces) {
    for (const Corner& corner : face.corners) bounds.Add(corner.position);
  }
  return bounds;
}

// In a direction where the box is flat the lower limit avoids a division by zero, and points in
// the box get 0.
Vec3 FractionIn(const Bounds& bounds, Vec3 point) {
  return (point - bounds.min) / glm::max(bounds.max - bounds.min, 1e-6f);
}

void Transform(std::span<Face> faces, const Mat4& matrix) {
  const bool mirrors = glm::determinant(matrix) < 0;
  for (Face& face : faces) {
    for (Corner& corner : face.corners) corner.position = matrix * Vec4(corner.position, 1);
    if (mirrors) face.Flip();
  }
}

void Refine(Arguments& arguments, Faces& faces) {
  // Goes before the flip, so the names refer to the sides as the shape made them. The limit of
  // 0.95 lets a face be about 18 degrees off.
  for (const std::string& name : arguments.Names("omit")) {
    const Vec3 direction = DirectionNamed(name);
    std::erase_if(faces, [&](const Face& face) {
      return glm::dot(glm::normalize(face.AreaNormal()), direction) > 0.95f;
    });
  }
  if (const float length = arguments.Number("grid", 0); length > 0) {
    // The old faces are moved out first and live as long as the loop, while the pieces go into the
    // emptied list.
    for (const Face& face : std::exchange(faces, {}))
      std::ranges::move(Subdivided(face, length), std::back_inserter(faces));
  }
  if (arguments.Number("flip", 0) != 0) std::ranges::for_each(faces, &Face::Flip);
}

void Deform(Arguments& arguments, Faces& faces) {
  const auto height = [](Vec3 point, const Bounds& bounds) { return FractionIn(bounds, point).y; };
  const auto pair = [](const Value& value) {
    return value.IsNumber() ? Vec2(value.Number()) : Vec2(value.Numbers(2, 2));
  };

  // Comes first because the later steps work about the origin or the y axis. A place of 0 centres
  // the box there.
  if (const auto anchor = arguments.Option("anchor")) {
    const Vec3 place = anchor->Vector();
    MoveCorners(faces, [&](Vec3 p, const Bounds& b) { return p - b.Center() - b.Extent() * place; });
  }
  // Scales x and z about the y axis, the bottom staying as it is: with 0.5, corners at half height
  // are scaled by 0.75.
  if (const auto taper = arguments.Option("taper")) {
    const Vec2 top = pair(*taper);
    MoveCorners(faces, [&](Vec3 p, const Bounds& b) {
      return p * Lerp(Vec3(1), Vec3(top.x, 1, top.y), height(p, b));
    });
  }
  if (const auto lean = arguments.Option("lean")) {
    const Vec2 top = lean->Numbers(2, 2);
    MoveCorners(faces, [&](Vec3 p, const Bounds& b) { return p + Vec3(top.x, 0, top.y) * height(p, b); });
  }
  if (const float twist = arguments.Number("twist", 0); twist != 0) {
    MoveCorners(faces, [&](Vec3 p, const Bounds& b) { return FromEuler({0, twist * height(p, b), 0}) * p; });
  }
  // The line at z = 0 keeps its length and becomes an arc, towards +z for a positive angle. A
  // height of 1 bent by 90 degrees gives a radius of 0.637. Zero must be skipped, since the radius
  // divides by it.
  if (const float bend = glm::radians(arguments.Number("bend", 0)); bend != 0) {
    MoveCorners(faces, [&](Vec3 p, const Bounds& b) {
      const float radius = (b.max.y - b.min.y) / bend, angle = bend * height(p, b);
      return Vec3(p.x, b.min.y + (radius - p.z) * std::sin(angle), radius - (radius - p.z) * std::cos(angle));
    });
  }
  if (const auto jitter = arguments.Option("jitter")) {
    const Vec3 amount = jitter->Vector();
    // One seed for all corners, so those at the same place move together and faces stay joined.
    const auto seed = static_cast<std::uint32_t>(arguments.Variables().Random() * 1e6f);
    MoveCorners(faces, [&](Vec3 p, const Bounds&) { return p + Noise(p, seed) * amount; });
  }
}

}  // namespace zarvo::models
