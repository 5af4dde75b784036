/*
 * Finds how far a ray gets before it meets a triangle that casts a shadow. The constructor
 * collects the triangles and Split arranges them into a tree of boxes, stored as a flat list with
 * each box ahead of its contents. Reach walks that list forwards without a stack, and jumps over
 * whatever lies in a box that the ray misses.
 */
#include "models/output/Obstacles.h"

namespace zarvo::models {
namespace {

constexpr std::size_t kLeafSize = 4;

// Compares where the ray has entered the box on all three axes with where it first leaves on one.
// The 0 rules out boxes behind the origin, and `limit` those beyond the nearest hit so far.
bool Enters(const Bounds& box, Vec3 origin, Vec3 inverseDirection, float limit) {
  const Vec3 a = (box.min - origin) * inverseDirection, b = (box.max - origin) * inverseDirection;
  const Vec3 in = glm::min(a, b), out = glm::max(a, b);
  return std::max({in.x, in.y, in.z, 0.0f}) <= std::min({out.x, out.y, out.z, limit}) + 1e-4f;
}

// Möller and Trumbore's test, from either side.
float Hit(const std::array<Vec3, 3>& triangle, const Ray& ray, float limit) {
  const Vec3 first = triangle[1] - triangle[0], second = triangle[2] - triangle[0],
             from = ray.origin - triangle[0];
  const Vec3 p = glm::cross(ray.direction, second), q = glm::cross(from, first);
  const float determinant = glm::dot(first, p);
  // The ray runs along the triangle's plane, or the triangle has no area; dividing would give
  // nonsense.
  if (std::abs(determinant) < 1e-12f) return limit;
  const Vec3 at = Vec3(glm::dot(from, p), glm::dot(ray.direction, q), glm::dot(second, q)) / determinant;
  constexpr float kOverlap = 1e-4f;  // so that no ray slips through between two triangles
  return std::min({at.x, at.y, 1 - at.x - at.y}) >= -kOverlap && at.z > 0 ? std::min(at.z, limit) : limit;
}

}  // namespace

Obstacles::Obstacles(const Design& design) {
  for (const Face& face : design.faces) {
    if (!face.style.castsShadow || face.style.glow >= 1 || !design.materials[face.style.material].opaque)
      continue;
    const std::vector<int> corners = face.Triangles();
    for (std::size_t i = 0; i < corners.size(); ++i) {
      if (i % 3 == 0) triangles_.emplace_back();
      triangles_.back()[i % 3] = face.corners[corners[i]].position;
    }
  }
  if (!triangles_.empty()) Split(0, triangles_.size());
}

float Obstacles::Reach(const Ray& ray, float limit) const {
  // The tiny addition turns a zero component into 1e20 rather than infinity, which times zero
  // would be no number.
  const Vec3 inverse = 1.0f / (ray.direction + 1e-20f);
  for (std::size_t i = 0; i < boxes_.size();) {
    const Box& box = boxes_[i];
    if (!Enters(box.bounds, ray.origin, inverse, limit)) {
      i = box.next;
      continue;
    }
    // Inner boxes have a count of 0 and test nothing. Each hit lowers `limit`, so later boxes are
    // refused sooner.
    for (std::size_t t = box.first; t < box.first + box.count; ++t) limit = Hit(triangles_[t], ray, limit);
    ++i;
  }
  return limit;
}

void Obstacles::Split(std::size_t first, std::size_t count) {
  const std::span<Triangle> own(&triangles_[first], count);
  Bounds bounds, centers;
  for (const Triangle& triangle : own) {
    for (const Vec3& corner : triangle) bounds.Add(corner);
    // Three times the center, which serves as well for comparing.
    centers.Add(triangle[0] + triangle[1] + triangle[2]);
  }
  // An index rather than a reference, because the calls below make the list grow.
  const std::size_t index = boxes_.size();
  boxes_.push_back({bounds, first, count <= kLeafSize ? count : 0});
  if (count > kLeafSize) {
    const Vec3 spread = centers.Extent();
    const int axis = spread.x > std::max(spread.y, spread.z) ? 0 : spread.y > spread.z ? 1 : 2;
    // Only parts the triangles around the middle one, which is all a split needs. Halving by count
    // ends even when all centers coincide.
    std::ranges::nth_element(own, own.begin() + std::ssize(own) / 2, {},
                             [axis](const Triangle& t) { return t[0][axis] + t[1][axis] + t[2][axis]; });
    Split(first, count / 2);
    Split(first + count / 2, count - count / 2);
  }
  // Ten triangles split into 5 and 5, then each into 2 and 3, giving seven boxes: the first half
  // is box 1 and its `next` is 4.
  boxes_[index].next = boxes_.size();
}

}  // namespace zarvo::models
