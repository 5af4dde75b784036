/*
 * Turns walks into tracks for the body and the feet, and lays them over a stance. Add splits a
 * walk into stations, then gives the feet alternate steps between them, each of which extends the
 * tracks of one foot and of the body. Feet are kept in outer coordinates and brought into the
 * body's own in Lay, so a planted foot stays put while the body moves on. Tracks grow at their
 * ends, so walks have to be added in the order of their times.
 */
#include "motion/gestures/Route.h"

#include <utility>

namespace zarvo::motion {
namespace {

using enum Control;

constexpr float kMostTurn = 60;      // degrees a step
constexpr float kMostCrabbing = 35;  // degrees between the way he looks and the way he goes
constexpr float kFootGap = 0.17f;

// From -180 to 180.
float Wrapped(float degrees) { return std::remainder(degrees, 360.0f); }

float YawAlong(Vec3 way, const Walk& walk) {
  const float heading = glm::degrees(std::atan2(way.x, way.z));
  if (walk.look == Walk::Look::Ahead) return heading;
  if (walk.look == Walk::Look::Unturned) return walk.yaw;
  float turn = Wrapped(heading - walk.yaw);
  // Past 100 degrees he goes backwards instead: with a yaw of 0, a heading of 170 gives a turn of
  // -10 and he keeps looking at 0. A heading of 60 leaves him at 60 - 35 = 25.
  if (std::abs(turn) > 100) turn = Wrapped(turn + 180);
  return walk.yaw + turn - std::clamp(turn, -kMostCrabbing, kMostCrabbing);
}

}  // namespace

Pair<Place> FeetOf(const Stance& stance) {
  const auto foot = [&stance](Side side) {
    return Place{stance[{Plant, side}], stance.Number(Heading, side)};
  };
  return {foot(Side::Right), foot(Side::Left)};
}

Route::Route(const Place& start, const Pair<Place>& feet) : end_(start) {
  travel_.Add(0, start.position);
  facing_.Add(0, start.yaw);
  swing_.Add(0, 0.0f);
  for (const Side side : kSides) {
    feet_[side] = start.Outer(feet[side]);
    plants_[side].Add(0, feet_[side].position);
    headings_[side].Add(0, feet_[side].yaw);
    rolls_[side].Add(0, 0.0f);
  }
}

std::vector<Place> Route::Stations(const Walk& walk) const {
  std::vector<Vec3> line{end_.position};
  line.insert(line.end(), walk.points.begin(), walk.points.end());
  Track along;
  float length = 0;
  for (std::size_t i = 0; i < line.size(); ++i)
    along.Add(length += i > 0 ? glm::distance(line[i], line[i - 1]) : 0, line[i], Ease::Linear);

  // A way of 2 at a stride of 0.6 takes 4 strides of 0.5. The 0.01 keeps a tiny excess from
  // costing a stride, and a walk without length still has one, for its turn.
  const int strides = std::max(1, static_cast<int>(std::ceil(length / walk.stride - 0.01f)));
  const float stride = length / static_cast<float>(strides);
  std::vector<Place> stations{end_};
  for (int i = 1; i <= strides; ++i) {
    const float gone = stride * static_cast<float>(i);
    const float way = YawAlong(along.At(gone + stride) - along.At(gone - stride), walk);
    const float turn = Wrapped((i < strides ? way : walk.yaw) - stations.back().yaw);
    // A sharp turn takes steps of its own, on the spot: before a stride, or after the last one.
    const Place from = stations.back();
    // A turn of 150 takes 3 steps of 50.
    const float steps = std::max(std::ceil(std::abs(turn) / kMostTurn), 1.0f);
    for (float step = 1; step <= steps; ++step) {
      const bool there = step == steps || i == strides;
      stations.push_back({there ? along.At(gone) : from.position, from.yaw + turn * step / steps});
    }
  }
  return stations;
}

float Route::Add(const Walk& walk) {
  const std::vector<Place> stations = Stations(walk);
  const std::size_t last = stations.size() - 1;
  for (Track* track : {&travel_, &facing_, &swing_}) track->HoldUntil(walk.start);

  Side side = end_.Own(stations[1]).position.x >= 0 ? Side::Right : Side::Left;
  float time = walk.start;
  for (std::size_t step = 1, arrived = 0; arrived < 2; ++step, side = Other(side)) {
    const Place &from = stations[std::min(step - 1, last)], &to = stations[std::min(step, last)];
    Place foot = step >= last ? walk.feet[side] : Place{{Sign(side) * 0.125f, 0, 0}, Sign(side) * 7};
    // No foot crosses the other.
    const float beside = to.Own(feet_[Other(side)]).position.x + Sign(side) * kFootGap;
    // The limit on step lets the walk end: after the last station a foot goes to its place even if
    // it crosses.
    const bool crosses = (foot.position.x - beside) * Sign(side) < 0 && step <= last;
    if (crosses) foot.position.x = beside;
    // A foot that had to be set aside has not arrived and gets another step.
    arrived += step >= last && !crosses;

    const float direction = std::clamp(to.Own(from).position.z / -0.5f, -1.0f, 1.0f);
    Step(side, to.Outer(foot), {time, time + walk.step}, direction);
    time += walk.step;
    // The body is halfway when the foot lands; in the closing step both stations are the last,
    // which brings it home.
    travel_.Add(time, Lerp(from.position, to.position, 0.5f));
    facing_.Add(time, Lerp(from.yaw, to.yaw, 0.5f));
    swing_.Add(time, Sign(side) * direction);
  }
  end_ = stations.back();
  if (!walk.points.empty()) walks_.push_back({walk.start, time});
  return time;
}

// Going forwards a foot leaves by its toes and lands on its heel; backwards it lands on its toes.
void Route::Step(Side side, const Place& to, Span span, float direction) {
  const auto at = [&span](float fraction) { return Lerp(span.start, span.end, fraction); };
  const Place from = std::exchange(feet_[side], to);
  const float height = std::min(0.03f + 0.07f * glm::distance(from.position, to.position), 0.1f);
  plants_[side].HoldUntil(at(0.12f));
  // Fractions of the time, the way and the height: it is off the floor before it moves.
  for (const Vec3& stop : {Vec3(0.26f, 0.06f, 0.55f), Vec3(0.55f, 0.5f, 1), Vec3(0.85f, 0.95f, 0.5f)})
    plants_[side].Add(at(stop.x), Lerp(from.position, to.position, stop.y) + Vec3(0, height * stop.z, 0));
  plants_[side].Add(span.end, to.position);
  headings_[side].HoldUntil(at(0.12f));
  headings_[side].Add(span.end, to.yaw);
  // The roll starts before the step and ends after it. Within a walk the same foot next steps at 2
  // in these fractions, with its roll held until 1.8, so the keys stay in order after 1.25.
  rolls_[side].HoldUntil(at(-0.2f));
  rolls_[side].Add(at(0.25f), 12 + 18 * direction);
  rolls_[side].Add(at(0.95f), -16 * direction);
  rolls_[side].Add(at(1.25f), 0.0f);
}

float Route::Pace(float time) const {
  constexpr float kRamp = 0.4f;
  float pace = 0;
  // Widened by the ramp, so the pace is already full when the walk begins.
  for (const Span& walk : walks_) pace += Span{walk.start - kRamp, walk.end + kRamp}.Weight(time, kRamp);
  return std::min(pace, 1.0f);
}

void Route::Lay(Stance& stance, float time) const {
  const Place place{travel_.At(time), facing_.At(time).x};
  // The place and, below, the feet are replaced, while hips, ankles and hands keep the gesture's
  // values and have the walk added.
  stance[Travel] = place.position;
  stance[Facing] = Vec3(place.yaw);
  const float swing = swing_.At(time).x, pace = Pace(time);
  stance[Hips].y -= 0.02f * pace;
  stance[Pelvis].y -= 7 * swing;
  stance[Lean].y += 10 * swing;
  stance[Head].y -= 3 * swing;
  for (const Side side : kSides) {
    const Place foot = place.Own({plants_[side].At(time), headings_[side].At(time).x});
    stance[{Plant, side}] = foot.position;
    stance[{Heading, side}] = Vec3(foot.yaw);
    stance[{Ankle, side}].x += rolls_[side].At(time).x;
    // The hand goes back on the side whose foot goes forward.
    stance[{Hand, side}].z -= 0.25f * swing * Sign(side);
  }
}

}  // namespace zarvo::motion
