/*
 * Measures polygons and cuts them up, either into triangles or into smaller faces. The area normal
 * fixes which way round a face runs; the ear clipping in Triangles relies on it to tell a bulge
 * from a dent. Subdivided cuts four-cornered faces into a grid and sends the others through
 * Triangles first. Its pieces keep the winding, shape and style of the face they come from.
 */
#include "models/geometry/Face.h"

#include <numeric>

namespace zarvo::models {
namespace {

// Beyond this many cuts along an edge the pieces stay longer than asked, so a quad gives at most
// 128 * 128 of them.
constexpr float kMostCuts = 128;

// With no steps this is `from`, which the single point in row 0 of a cut triangle relies on.
Corner Between(const Corner& from, const Corner& to, int step, int steps) {
  const float t = steps > 0 ? static_cast<float>(step) / static_cast<float>(steps) : 0;
  return {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)};
}

// Positive if a, b, c run the same way round as the polygon that `normal` belongs to, negative at
// a dent.
float Turn(Vec3 a, Vec3 b, Vec3 c, Vec3 normal) { return glm::dot(glm::cross(b - a, c - a), normal); }

}  // namespace

// Sums a fan of triangles from corner 0. In a concave face some point the other way and cancel
// what the others count too much.
Vec3 Face::AreaNormal() const {
  Vec3 sum;
  for (std::size_t i = 2; i < corners.size(); ++i)
    sum +=
        glm::cross(corners[i - 1].position - corners[0].position, corners[i].position - corners[0].position);
  return sum;
}

// The mean of the corners, not of the area, so closely set corners pull it towards them. It needs
// at least one corner.
Vec3 Face::Center() const {
  Vec3 sum;
  for (const Corner& corner : corners) sum += corner.position;
  return sum / static_cast<float>(corners.size());
}

// Clips ears; an outline that crosses itself has none left at some point, and loses any corner.
std::vector<int> Face::Triangles() const {
  const Vec3 normal = AreaNormal();
  std::vector<int> left(corners.size()), triangles;
  std::iota(left.begin(), left.end(), 0);
  const auto cornersAt = [&left](std::size_t i) {
    return std::array{left[i], left[(i + 1) % left.size()], left[(i + 2) % left.size()]};
  };
  const auto isEar = [&](std::size_t i) {
    const std::array ear = cornersAt(i);
    const Vec3 a = corners[ear[0]].position, b = corners[ear[1]].position, c = corners[ear[2]].position;
    // Other corners at the same place as one of the ear's don't block it, but one on its edge
    // does.
    return Turn(a, b, c, normal) > 0 && std::ranges::none_of(left, [&](int other) {
             const Vec3 p = corners[other].position;
             return p != a && p != b && p != c && Turn(a, b, p, normal) >= 0 && Turn(b, c, p, normal) >= 0 &&
                    Turn(c, a, p, normal) >= 0;
           });
  };
  // Each turn drops the middle corner of one triangle, so n corners give n - 2 triangles. If no
  // ear is found, i stops at the last corner and that one is clipped, which keeps the loop finite.
  while (left.size() >= 3) {
    std::size_t i = 0;
    while (i + 1 < left.size() && !isEar(i)) ++i;
    std::ranges::copy(cornersAt(i), std::back_inserter(triangles));
    left.erase(left.begin() + static_cast<long>((i + 1) % left.size()));
  }
  return triangles;
}

Faces Subdivided(const Face& face, float length) {
  // The small subtraction absorbs rounding: an edge of 1 at length 0.25 gives 4 cuts even if the
  // quotient comes out as 4.0001.
  const auto cuts = [length](const Corner& a, const Corner& b) {
    return static_cast<int>(
        std::clamp(std::ceil(glm::distance(a.position, b.position) / length - 1e-3f), 1.0f, kMostCuts));
  };
  Faces pieces;
  const auto add = [&](std::vector<Corner> corners, glm::ivec2 cell) {
    pieces.push_back({std::move(corners), cell, face.shape, face.style});
  };

  const std::vector<Corner>& c = face.corners;
  if (c.size() == 4) {
    // Opposite edges share the larger count, since the grid needs as many cuts on both.
    const glm::ivec2 count(std::max(cuts(c[0], c[3]), cuts(c[1], c[2])),
                           std::max(cuts(c[0], c[1]), cuts(c[3], c[2])));
    const auto at = [&](int u, int v) {
      return Between(Between(c[0], c[3], u, count.x), Between(c[1], c[2], u, count.x), v, count.y);
    };
    for (int u = 0; u < count.x; ++u) {
      // Cells are numbered on from the face's own: cell (2, 1) cut 3 by 2 covers 6 to 8 and 2 to
      // 3.
      for (int v = 0; v < count.y; ++v)
        add({at(u, v), at(u, v + 1), at(u + 1, v + 1), at(u + 1, v)}, face.cell * count + glm::ivec2(u, v));
    }
    return pieces;
  }

  const std::vector<int> triangles = face.Triangles();
  for (std::size_t i = 0; i < triangles.size(); i += 3) {
    const Corner &tip = c[triangles[i]], &left = c[triangles[i + 1]], &right = c[triangles[i + 2]];
    const int rows = std::max({cuts(tip, left), cuts(tip, right), cuts(left, right)});
    const auto at = [&](int row, int step) {
      return Between(Between(tip, left, row, rows), Between(tip, right, row, rows), step, row);
    };
    // Row r holds r + 1 upright triangles and r inverted ones between them, so 3 rows make 1 + 3 +
    // 5 = 9 pieces.
    for (int row = 0; row < rows; ++row) {
      for (int step = 0; step <= row; ++step) {
        add({at(row, step), at(row + 1, step), at(row + 1, step + 1)}, face.cell);
        if (step < row) add({at(row, step), at(row + 1, step + 1), at(row, step + 1)}, face.cell);
      }
    }
  }
  return pieces;
}

}  // namespace zarvo::models
