/*
 * Turns the faces of a design into indexed triangles, grouped by node and material. Smoothing
 * first gathers the normals that meet at each point, and Weighing the rest positions of the nodes.
 * MakeSurfaces then builds a vertex for each corner of each triangle with the help of both, and
 * uses Fingerprint to reuse a vertex that is already there.
 */
#include "models/output/Surface.h"

#include <map>

namespace zarvo::models {
namespace {

int Rounded(float value, float steps) { return static_cast<int>(std::lround(value * steps)); }

// The normals of the smooth faces that meet at each point of each shape.
class Smoothing {
 public:
  explicit Smoothing(const Faces& faces) {
    for (const Face& face : faces) {
      const std::size_t count = face.corners.size();
      for (std::size_t i = 0; face.style.smooth > 0 && i < count; ++i) {
        const Vec3 here = face.corners[i].position;
        const Vec3 before = face.corners[(i + count - 1) % count].position - here;
        const Vec3 after = face.corners[(i + 1) % count].position - here;
        // The arctangent needs no unit vectors and stays exact for very flat and very sharp
        // corners. As a weight, the angle makes one corner of 90 degrees count as much as two of
        // 45 in the same plane.
        const float angle = std::atan2(glm::length(glm::cross(before, after)), glm::dot(before, after));
        // A face without area has no direction, and normalizing zero would spoil the sums of its
        // neighbours.
        if (const Vec3 normal = face.AreaNormal(); normal != Vec3())
          meeting_[KeyOf(face, here)].emplace_back(glm::normalize(normal), angle);
      }
    }
  }

  Vec3 NormalAt(const Face& face, Vec3 point) const {
    const Vec3 own = glm::normalize(face.AreaNormal());
    // Must come before the lookup: flat faces are not in the map, and `at` throws for a point that
    // no smooth face touches.
    if (face.style.smooth <= 0) return own;
    // A trace of the face's own normal keeps the sum from vanishing when the others cancel out.
    Vec3 sum = own * 1e-4f;
    for (const Vec4& other : meeting_.at(KeyOf(face, point))) {
      // Takes the faces that turn away by no more than this face's limit in degrees, itself
      // included. With 30 the dot product must reach about 0.866, so the sides of a cube, at 0,
      // keep their hard edges.
      if (glm::dot(Vec3(other), own) >= std::cos(glm::radians(face.style.smooth)) - 1e-4f)
        sum += Vec3(other) * other.w;
    }
    return glm::normalize(sum);
  }

 private:
  // The shape is part of the key, so shapes that merely touch are not smoothed into each other.
  static std::array<int, 4> KeyOf(const Face& face, Vec3 point) {
    // The odd number of steps keeps round coordinates away from where rounding turns.
    constexpr float kSteps = 7919.3f;
    return {face.shape, Rounded(point.x, kSteps), Rounded(point.y, kSteps), Rounded(point.z, kSteps)};
  }

  std::map<std::array<int, 4>, std::vector<Vec4>> meeting_;  // w: the corner's angle
};

// Gives a vertex to the nearest of some bones, and shares it with the next where they meet.
class Weighing {
 public:
  explicit Weighing(const Rig& rig) : rig_(rig) {
    const Pose rest(rig);
    for (int node = 0; node < std::ssize(rig); ++node) joints_.push_back(rest.Position(node));
  }

  void Weigh(const Style& style, Vertex& vertex) const {
    // With no bones or just one, both entries name the same node and the second weight stays 0.
    vertex.bones.fill(style.bones.empty() ? style.node : style.bones.front());
    if (style.bones.size() < 2) return;
    // A fade shares the vertex between the first two bones by height alone. From 1 to 1.2, a
    // height of 1.05 gives the second bone 0.25. Equal ends mean no fade, and would divide by
    // zero.
    if (style.fade.x != style.fade.y) {
      vertex.bones = {style.bones[0], style.bones[1]};
      vertex.secondWeight = Clamp01((vertex.position.y - style.fade.x) / (style.fade.y - style.fade.x));
      return;
    }
    std::vector<std::pair<float, int>> nearest;
    for (const int bone : style.bones)
      nearest.emplace_back(Distance(vertex.position, bone, style.bones), bone);
    // Pairs compare by distance and then by node, so ties always fall the same way.
    std::ranges::sort(nearest);
    vertex.bones = {nearest[0].second, nearest[1].second};
    // Half each where both are equally near, falling to nothing once the difference reaches
    // `blend`: distances 0.20 and 0.25 with a blend of 0.1 give 0.25. As the second never gets
    // more than half, there is no jump where the two trade places.
    vertex.secondWeight =
        0.5f * (1 - Clamp01((nearest[1].first - nearest[0].first) / std::max(style.blend, 1e-6f)));
  }

 private:
  // A bone runs to its first child among `bones`, else to its first child bone, else straight on.
  float Distance(Vec3 point, int bone, const std::vector<int>& bones) const {
    const Vec3 start = joints_[bone];
    const auto listed = std::ranges::find_if(bones, [&](int other) { return rig_[other].parent == bone; });
    const auto any =
        std::ranges::find_if(rig_, [&](const Node& other) { return other.parent == bone && other.isBone; });
    // Later lines override earlier ones, so the least preferred way comes first. A bone with
    // neither child nor parent stays a point.
    Vec3 way = rig_[bone].parent < 0 ? Vec3() : start - joints_[rig_[bone].parent];
    if (any != rig_.end()) way = joints_[any - rig_.begin()] - start;
    if (listed != bones.end()) way = joints_[*listed] - start;
    return glm::distance(
        point, start + way * Clamp01(glm::dot(point - start, way) / std::max(glm::dot(way, way), 1e-9f)));
  }

  const Rig& rig_;
  std::vector<Vec3> joints_;
};

// Two vertices merge when all of these agree after rounding, so whatever must keep them apart has
// to be in the key. Light is not, as it is not worked out yet.
std::vector<int> Fingerprint(const Vertex& v) {
  std::vector<int> key{v.slot, v.bones[0], v.bones[1], Rounded(v.secondWeight, 255), Rounded(v.glow, 255)};
  for (int i = 0; i < 3; ++i)
    key.insert(key.end(), {Rounded(v.position[i], 1e4f), Rounded(v.normal[i], 200)});
  for (int i = 0; i < 2; ++i) key.push_back(Rounded(v.uv[i], 1e4f));
  for (int i = 0; i < 4; ++i) key.push_back(Rounded(v.color[i], 255));
  return key;
}

}  // namespace

std::vector<Surface> MakeSurfaces(const Design& design) {
  const Smoothing smoothing(design.faces);
  const Weighing weighing(design.nodes);
  std::vector<Surface> surfaces;
  std::vector<std::map<std::vector<int>, std::uint32_t>> known;  // by surface

  for (const Face& face : design.faces) {
    const Style& style = face.style;
    // Written this way round so that a length that is not a number is refused too.
    if (!(glm::length(face.AreaNormal()) > 0)) continue;
    const std::size_t index =
        std::ranges::find_if(surfaces,
                             [&style](const Surface& surface) {
                               return surface.node == style.node && surface.material == style.material;
                             }) -
        surfaces.begin();
    if (index == surfaces.size()) surfaces.push_back({style.node, style.material});
    // Keeps one map for each surface, at the same index.
    known.resize(surfaces.size());
    Surface& surface = surfaces[index];
    // One face with bones marks the whole surface; faces without any then follow their own node in
    // it.
    surface.skinned |= !style.bones.empty();

    for (const int number : face.Triangles()) {
      const Corner& corner = face.corners[number];
      Vertex vertex{.position = corner.position,
                    .normal = smoothing.NormalAt(face, corner.position),
                    .uv = corner.uv,
                    .color = corner.color,
                    .glow = style.glow,
                    .slot = style.slot};
      weighing.Weigh(style, vertex);
      // Offers the number that a new vertex would get; if an equal one exists, its number is kept
      // instead. A flat square thus needs six indices but only four vertices.
      const auto [entry, isNew] = known[index].try_emplace(Fingerprint(vertex), surface.vertices.size());
      if (isNew) surface.vertices.push_back(vertex);
      surface.indices.push_back(entry->second);
    }
  }
  return surfaces;
}

}  // namespace zarvo::models
