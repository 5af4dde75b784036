/*
 * Turns the operands and options of a shape statement into faces. FindShape looks up the word and
 * returns the function that reads the arguments and builds the shape. Round shapes describe a
 * profile and hand it to Revolve; lofts, tubes, extrusions and sheets make their own rings for
 * SkinRings, and flat shapes are a single face. Shapes often repeat rings or shrink them to a
 * point and count on AddFace to drop the empty faces. Rings must come in the right order, or the
 * faces look inwards.
 */
#include "models/geometry/Shapes.h"

#include "models/geometry/Rings.h"

namespace zarvo::models {
namespace {

constexpr int kUsualSides = 8;

// Sets an outline, given as (x, z), flat at height y. A scale of 0 shrinks the ring to a point.
Ring Level(const std::vector<Vec2>& outline, float y, Vec2 scale = Vec2(1), Vec2 center = {}) {
  Ring ring;
  for (const Vec2& point : outline)
    ring.emplace_back(center.x + point.x * scale.x, y, center.y + point.y * scale.y);
  return ring;
}

// The section of a round shape: a circle, a part of one, or an outline of the author's.
struct Section {
  explicit Section(Arguments& arguments, int usualSides = kUsualSides) {
    const float arc = arguments.Number("arc", 360);
    points =
        Circle(arguments.Count("sides", usualSides, arc < 360 ? 1 : 3), arc, arguments.Number("square", 0));
    // Replaces the circle's points, but whether the section is closed still depends on the arc.
    if (const std::optional<Value> outline = arguments.Option("outline")) {
      points.clear();
      for (const Value& point : outline->Items()) points.emplace_back(point.Numbers(2, 2));
      if (points.size() < 3) throw Mistake("an outline needs at least 3 points");
      // Whichever way the author drew it, the faces then look outwards.
      MakeCounterClockwise(points);
    }
    // A whole section is capped unless told otherwise, a part of one only if asked.
    skinning = {.closed = arc >= 360, .capped = arguments.Number("caps", arc >= 360) != 0};
  }

  std::vector<Vec2> points;
  Skinning skinning;
};

// The profile's points are (radius, y).
Faces Revolve(Arguments& arguments, const std::vector<Vec4>& profile, bool mayCap = true) {
  // The profile should run from bottom to top along the outside. At radius 0 the ring is a point,
  // so the quads next to it become triangles and its cap vanishes.
  Section section(arguments);
  // A shape that must not be capped stays open even if the caps option asks for it.
  section.skinning.capped &= mayCap;
  std::vector<Ring> rings;
  for (const Vec4& point : profile) rings.push_back(Level(section.points, point.y, Vec2(point.x)));
  return SkinRings(rings, section.skinning);
}

// Adds both ends, so `steps` + 1 points, with angles in degrees.
void AddArc(std::vector<Vec4>& profile, Vec2 center, float radius, float from, float to, int steps) {
  for (int i = 0; i <= steps; ++i) {
    const float angle = glm::radians(Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    const Vec2 point = center + Vec2(std::cos(angle), std::sin(angle)) * radius;
    // The cosine of 90 degrees isn't quite 0 in floats, and without this a pole would be a tiny
    // ring. It also holds points that would cross the axis on it.
    profile.emplace_back(point.x < radius * 1e-5f ? 0 : point.x, point.y, 0, 0);
  }
}

Faces Box(Arguments& arguments) {
  Vec3 half = arguments.Next().Vector() / 2.0f;
  // Either one operand gives the size, or three numbers do: 2 1 3 makes the halves 1, 0.5 and 1.5.
  if (arguments.HasMore()) {
    half.y = arguments.NextNumber() / 2;
    half.z = arguments.NextNumber() / 2;
  }
  // No more than the smallest half, where the flat sides shrink to nothing.
  const float bevel = std::min({arguments.Number("bevel", 0), half.x, half.y, half.z});
  // A ring of eight points, so that upright edges can be bevelled too. Without a bevel the points
  // coincide in pairs and the outer rings repeat, which leaves six quads. The four upright ones
  // then have cells (1, 1), (3, 1), (5, 1) and (7, 1).
  const auto level = [&](float y, float out) {
    const float x = half.x - bevel, z = half.z - bevel;
    return Level({{x, -z - out},
                  {x + out, -z},
                  {x + out, z},
                  {x, z + out},
                  {-x, z + out},
                  {-x - out, z},
                  {-x - out, -z},
                  {-x, -z - out}},
                 y);
  };
  return SkinRings(
      {level(-half.y, 0), level(bevel - half.y, bevel), level(half.y - bevel, bevel), level(half.y, 0)});
}

Faces Sphere(Arguments& arguments) {
  std::vector<Vec4> profile;
  const float radius = arguments.NextNumber();
  // In degrees from the bottom pole to the top one. From 0 to 90 makes a dome, whose open ring the
  // cap closes.
  const Vec2 span = arguments.Option("span").value_or(Value::List{-90.0f, 90.0f}).Numbers(2, 2);
  AddArc(profile, {}, radius, span.x, span.y, arguments.Count("rings", 5));
  return Revolve(arguments, profile);
}

Faces Capsule(Arguments& arguments) {
  const float radius = arguments.NextNumber();
  // The second operand is the whole height, round ends included: radius 0.5 and height 2 leave 0.5
  // on either side of the middle. If the height is too small this is 0 and the capsule becomes a
  // sphere.
  const float straight = std::max(arguments.NextNumber() / 2 - radius, 0.0f);
  const int rings = arguments.Count("rings", 2);
  std::vector<Vec4> profile;
  // Both arcs have a ring at full radius, and the quads between these two are the straight part.
  AddArc(profile, {0, -straight}, radius, -90, 0, rings);
  AddArc(profile, {0, straight}, radius, 0, 90, rings);
  return Revolve(arguments, profile);
}

// Cylinder and cone differ only in the top radius they start from, as a share of the bottom one.
Faces Frustum(Arguments& arguments, float usualTop) {
  const float radius = arguments.NextNumber(), half = arguments.NextNumber() / 2;
  const float top = arguments.Number("top", radius * usualTop), bevel = arguments.Number("bevel", 0);
  const int rings = arguments.Count("rings", 1);
  std::vector<Vec4> profile;
  for (int i = 0; i <= rings; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rings);
    // The rings leave room for the bevel at both ends. Radius 1, height 2 and bevel 0.1 give (0.9,
    // -1), (1, -0.9), (1, 0.9), (0.9, 1) once the two below are added.
    profile.emplace_back(Lerp(radius, top, t), Lerp(bevel - half, half - bevel, t), 0, 0);
  }
  if (bevel > 0) {
    profile.emplace(profile.begin(), std::max(radius - bevel, 0.0f), -half, 0, 0);
    profile.emplace_back(std::max(top - bevel, 0.0f), half, 0, 0);
  }
  return Revolve(arguments, profile);
}

Faces Torus(Arguments& arguments) {
  const float radius = arguments.NextNumber(), thickness = arguments.NextNumber();
  std::vector<Vec4> profile;
  // Starts and ends on the inner side, so the first and last rings meet and close the surface.
  // Caps would fill the hole there.
  AddArc(profile, {radius, 0}, thickness, -180, 180, arguments.Count("rings", 4, 3));
  return Revolve(arguments, profile, /*mayCap=*/false);
}

Faces Lathe(Arguments& arguments) {
  // With a curve of 1 the profile keeps its straight lines.
  return Revolve(arguments, Curved(arguments.Points(2, 2, 2), arguments.Count("curve", 1), /*closed=*/false));
}

Faces Disc(Arguments& arguments) {
  const float radius = arguments.NextNumber();
  // Both rings lie at height 0, the outer one first, which makes the faces look up. Without a hole
  // the inner ring is a point and the disc is a fan of triangles.
  return Revolve(arguments, {{radius, 0, 0, 0}, {arguments.Number("hole", 0), 0, 0, 0}}, /*mayCap=*/false);
}

// Each operand is (y, width, depth) or (y, width, depth, z) or (y, width, depth, z, x).
Faces Loft(Arguments& arguments) {
  std::vector<Vec4> sizes, centers;
  while (arguments.HasMore()) {
    const Value operand = arguments.Next();
    // An operand may be one level or a list of them.
    for (const Value& level : operand.IsListOfLists() ? operand.Items() : Value::List(1, operand)) {
      Value::List numbers = level.Items();
      if (numbers.size() < 3 || numbers.size() > 5)
        throw Mistake("a level is (y width depth), then z and x if need be");
      numbers.resize(5);
      // Height travels with the half sizes, so Curved smooths them together. Level takes just the
      // first two numbers as its scale.
      sizes.emplace_back(numbers[1].Number() / 2, numbers[2].Number() / 2, numbers[0].Number(), 0);
      centers.emplace_back(numbers[4].Number(), numbers[3].Number(), 0, 0);
    }
  }
  if (sizes.size() < 2) throw Mistake("loft needs at least 2 levels");
  const int steps = arguments.Count("curve", 1);
  // Both lists are curved with the same steps, so that their indices still match.
  sizes = Curved(sizes, steps, /*closed=*/false);
  centers = Curved(centers, steps, /*closed=*/false);
  const Section section(arguments);
  std::vector<Ring> rings;
  for (std::size_t i = 0; i < sizes.size(); ++i)
    rings.push_back(Level(section.points, sizes[i].z, sizes[i], centers[i]));
  // Levels may be given from the top down. The rings must rise for the faces to look outwards.
  if (sizes.front().z > sizes.back().z) std::ranges::reverse(rings);
  return SkinRings(rings, section.skinning);
}

Faces Tube(Arguments& arguments) {
  const float radius = arguments.NextNumber();
  const bool loop = arguments.Number("loop", 0) != 0;
  // The fourth number of each point is the radius there, by which Sweep scales the section.
  const std::vector<Vec4> path =
      Curved(arguments.Points(2, 3, 4, Vec4(radius)), arguments.Count("curve", 1), loop);
  Section section(arguments, /*usualSides=*/6);
  // A loop has no ends to cap.
  section.skinning.capped &= !loop;
  return SkinRings(Sweep(section.points, path, loop), section.skinning);
}

// The curve is closed, so it also rounds the stretch from the last point to the first.
std::vector<Vec2> Outline(Arguments& arguments) {
  const std::vector<Vec4> points =
      Curved(arguments.Points(3, 2, 2), arguments.Count("curve", 1), /*closed=*/true);
  std::vector<Vec2> outline(points.begin(), points.end());
  MakeCounterClockwise(outline);
  return outline;
}

Ring Upright(const std::vector<Vec2>& outline, float z) {
  Ring ring;
  for (const Vec2& point : outline) ring.emplace_back(point, z);
  return ring;
}

Faces Extrude(Arguments& arguments) {
  const float half = arguments.NextNumber() / 2;
  const std::vector<Vec2> outline = Outline(arguments);
  // The bevel takes its depth from the length, up to half of it at each end. Without one the inner
  // and outer rings coincide and the rows between them are dropped.
  const float bevel = arguments.Number("bevel", 0), straight = std::max(half - bevel, 0.0f);
  const std::vector<Vec2> inner = Inset(outline, bevel);
  // From +z to -z, since an outline that runs from x to y needs the opposite order to one that
  // runs from x to z.
  return SkinRings(
      {Upright(inner, half), Upright(outline, straight), Upright(outline, -straight), Upright(inner, -half)});
}

Faces OneFace(const Ring& points) {
  Faces faces;
  AddFace(points, {}, faces);
  return faces;
}

Faces Flat(Arguments& arguments) {
  const Ring ring = Upright(Outline(arguments), 0);
  // Counter-clockwise points would face the back, so they are reversed to face the front, at -z.
  return OneFace({ring.rbegin(), ring.rend()});
}

// The points are taken in the order given, so they decide which side is the front.
Faces Polygon(Arguments& arguments) {
  const std::vector<Vec4> points = arguments.Points(3, 3, 3);
  return OneFace({points.begin(), points.end()});
}

Faces Rectangle(Arguments& arguments, Vec3 upwards) {
  // The order of the corners makes the front look along up x right: -z for an upright quad, +y for
  // a plane.
  const Vec3 right(arguments.NextNumber() / 2, 0, 0), up = upwards * arguments.NextNumber() / 2.0f;
  return OneFace({-right - up, up - right, right + up, right - up});
}

// Each operand is a row of points.
Faces Sheet(Arguments& arguments) {
  const int steps = arguments.Count("curve", 1);
  const bool closed = arguments.Number("loop", 0) != 0;
  // Kept by column, because the curve runs down each column first and then across each row. 3 rows
  // of 4 points with a curve of 2 become 5 rings of 7 points, or of 8 with a loop.
  std::vector<std::vector<Vec4>> columns;
  while (arguments.HasMore()) {
    const Value row = arguments.Next();
    // The first row sets the length that the others must match.
    if (columns.empty()) columns.resize(row.Items().size());
    if (row.Items().size() != columns.size()) throw Mistake("the rows differ in length");
    for (std::size_t i = 0; i < columns.size(); ++i) columns[i].push_back(row.Items()[i].Numbers(3, 3));
  }
  // Without operands there are no columns, and the first test keeps front() from being called.
  if (columns.size() < 2 || columns.front().size() < 2)
    throw Mistake("sheet needs at least 2 rows of 2 points");
  // A loop joins the ends of each row, but not the last row to the first.
  for (std::vector<Vec4>& column : columns) column = Curved(column, steps, /*closed=*/false);

  std::vector<Ring> rings;
  for (std::size_t i = 0; i < columns.front().size(); ++i) {
    std::vector<Vec4> row;
    for (const std::vector<Vec4>& column : columns) row.push_back(column[i]);
    row = Curved(row, steps, closed);
    rings.emplace_back(row.begin(), row.end());
  }
  return SkinRings(rings, {.closed = closed, .capped = arguments.Number("caps", 0) != 0});
}

constexpr std::pair<std::string_view, Shape> kShapes[] = {
    {"box", Box},
    {"sphere", Sphere},
    {"capsule", Capsule},
    {"cylinder", [](Arguments& arguments) { return Frustum(arguments, 1); }},
    {"cone", [](Arguments& arguments) { return Frustum(arguments, 0); }},
    {"torus", Torus},
    {"lathe", Lathe},
    {"disc", Disc},
    {"loft", Loft},
    {"tube", Tube},
    {"extrude", Extrude},
    {"flat", Flat},
    {"polygon", Polygon},
    {"quad",
     [](Arguments& arguments) {
       return Rectangle(arguments, {0, 1, 0});
     }},
    {"plane",
     [](Arguments& arguments) {
       return Rectangle(arguments, {0, 0, 1});
     }},
    {"sheet", Sheet},
};

}  // namespace

// Null for a word that names no shape, so check before calling the result.
Shape FindShape(std::string_view word) {
  for (const auto& [name, shape] : kShapes) {
    if (name == word) return shape;
  }
  return nullptr;
}

}  // namespace zarvo::models
