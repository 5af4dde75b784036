/*
 * Colours the corners of a statement's faces, picks their texture slots and projects texture
 * coordinates onto them. The constructor reads the options and enters the statement's id in the
 * style; Apply later compares that id with the one each face carries, to see whose colours and
 * slots count. Shade and variation ignore ownership and multiply into what is already there, so
 * those of nested statements add up.
 */
#include "models/geometry/Paint.h"

#include <numbers>

#include "models/geometry/Reshape.h"

namespace zarvo::models {
namespace {

constexpr float kLastSlot = 15;

// The choice's index becomes the enumerator, so the names listed in the constructor must stay in
// the order of the enums.
template <class E>
std::optional<E> As(std::optional<int> choice) {
  return choice ? std::optional(static_cast<E>(*choice)) : std::nullopt;
}

// A lone number counts as a list of one, and a missing option as an empty list.
std::vector<float> NumberList(const std::optional<Value>& value) {
  std::vector<float> numbers;
  if (!value) return numbers;
  for (const Value& item : value->IsList() ? value->Items() : Value::List(1, *value))
    numbers.push_back(item.Number());
  return numbers;
}

// The stops are spread evenly: with 4 of them, fraction 0.5 is place 1.5, halfway between stops 1
// and 2. At fraction 1 the index is already the last, hence the min. There must be at least one
// stop.
template <class T>
T Gradient(const std::vector<T>& stops, float fraction) {
  const float place = Clamp01(fraction) * static_cast<float>(stops.size() - 1);
  const auto index = static_cast<std::size_t>(place);
  return Lerp(stops[index], stops[std::min(index + 1, stops.size() - 1)], place - std::floor(place));
}

// In turns about y, from 0 at the back through 0.5 at the front.
float Bearing(Vec3 point) { return 0.5f + std::atan2(point.x, -point.z) / (2 * std::numbers::pi_v<float>); }

}  // namespace

Paint::Paint(Arguments& arguments, int id, Style& style)
    : id_(id),
      shades_(NumberList(arguments.Option("shade"))),
      pattern_(As<Pattern>(arguments.Choice("pattern", {"rings", "sides", "checks", "random"}))),
      along_(As<Along>(arguments.Choice("along", {"x", "y", "z", "out"})).value_or(Along::Y)),
      vary_(arguments.Number("vary", 0)),
      projection_(As<Projection>(arguments.Choice("uv", {"front", "top", "side", "around", "box"}))),
      tile_(arguments.Number("tile", 1)) {
  if (const std::optional<Value> color = arguments.Option("color")) {
    for (const Value& stop : color->IsListOfLists() ? color->Items() : Value::List(1, *color))
      colors_.push_back(stop.Rgba());
    style.colorOwner = id;
  }
  // Ownership is taken inside the loop, so an empty list claims nothing and Entry isn't asked to
  // choose among 0 slots.
  for (const float slot : NumberList(arguments.Option("slot"))) {
    if (slot < 0 || slot > kLastSlot) throw Mistake("a slot is from 0 to 15");
    slots_.push_back(static_cast<int>(slot));
    style.slotOwner = id;
  }
  if (const std::optional<Value> region = arguments.Option("region")) region_ = region->Numbers(4, 4);
}

void Paint::Apply(Faces& faces, const Scope& dice) const {
  const Bounds bounds = BoundsOf(faces);
  // Starts above zero so that corners all at the origin don't divide by zero.
  float farthest = 1e-6f;
  for (const Face& face : faces) {
    for (const Corner& corner : face.corners) farthest = std::max(farthest, glm::length(corner.position));
  }

  for (Face& face : faces) {
    // Drawn once per face, so that its corners agree and its slot and colour come from the same
    // chance. The draws happen whoever owns the face; skipping some would change the results of
    // all later ones.
    const float chance = pattern_ == Pattern::Random ? dice.Random() : 0;
    const float brightness = vary_ > 0 ? 1 - vary_ * dice.Random() : 1;
    if (face.style.slotOwner == id_) face.style.slot = slots_[Entry(face, slots_.size(), chance)];
    for (Corner& corner : face.corners) {
      // X, Y and Z serve as the index into the vector, while Out measures from the origin and not
      // from the middle of the box.
      const float fraction = along_ == Along::Out
                                 ? glm::length(corner.position) / farthest
                                 : FractionIn(bounds, corner.position)[static_cast<int>(along_)];
      // With a pattern the whole face gets one colour; without one, each corner gets its own place
      // in the gradient.
      if (face.style.colorOwner == id_)
        corner.color *= pattern_ ? colors_[Entry(face, colors_.size(), chance)] : Gradient(colors_, fraction);
      corner.color *= Vec4(Vec3(brightness * (shades_.empty() ? 1 : Gradient(shades_, fraction))), 1);
    }
  }
  if (projection_) Map(faces);
}

// Slots without a pattern go by rings. For Random, chance 0.7 among 4 gives 2, and the remainder
// keeps a chance of 1 in range.
std::size_t Paint::Entry(const Face& face, std::size_t count, float chance) const {
  switch (pattern_.value_or(Pattern::Rings)) {
    case Pattern::Rings:
      return face.cell.y % count;
    case Pattern::Sides:
      return face.cell.x % count;
    case Pattern::Checks:
      return (face.cell.x + face.cell.y) % count;
    default:
      return static_cast<std::size_t>(chance * static_cast<float>(count)) % count;
  }
}

void Paint::Map(Faces& faces) const {
  const Bounds bounds = BoundsOf(faces);
  for (Face& face : faces) {
    const Vec3 facing = glm::abs(face.AreaNormal());
    const float middle = Bearing(FractionIn(bounds, face.Center()) - 0.5f);
    for (Corner& corner : face.corners) {
      const Vec3 p = corner.position, f = FractionIn(bounds, p);
      // Box uses real lengths divided by the tile size and leaves the region aside. Each face is
      // projected along the axis it faces most; on a tie y wins, then x.
      if (projection_ == Projection::Box) {
        const float most = std::max({facing.x, facing.y, facing.z});
        corner.uv = (facing.y == most ? Vec2(p.x, p.z) : facing.x == most ? Vec2(p.z, p.y) : Vec2(p)) / tile_;
        continue;
      }
      // A face that lies across the seam keeps to the side that its middle is on.
      const float bearing = middle + std::remainder(Bearing(f - 0.5f) - middle, 1.0f);
      // In the order of Projection, without Box, which has left the loop body by now. Around the
      // seam, a corner at 0.05 in a face with its middle at 0.95 becomes 1.05 and is held at 1.
      const std::array<Vec2, 4> projected = {{{f.x, f.y}, {f.x, f.z}, {f.z, f.y}, {Clamp01(bearing), f.y}}};
      corner.uv =
          glm::mix(Vec2(region_), Vec2(region_.z, region_.w), projected[static_cast<int>(*projection_)]);
    }
  }
}

}  // namespace zarvo::models
