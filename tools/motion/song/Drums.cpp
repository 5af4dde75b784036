#include <utility>

#include "motion/gestures/Strokes.h"
#include "motion/song/Playing.h"

namespace zarvo::motion {
namespace {

using music::Drum;
using music::Event;

// The marks on which the right and the left stick play a drum, and how far that is for each. Doral
// plays open-handed, with the left on the hi-hat, so his arms never cross.
struct Target {
  Drum drum;
  Pair<const char*> mark;
  Pair<float> stretch;
};

// In the order in which they get a hand. Claps, tambourine and cowbell are not on the kit.
constexpr Target kTargets[] = {
    {Drum::Crash, {"Crash2Mark", "Crash1Mark"}, {0.1f, 0}},
    {Drum::Snare, {"SnareMark", "SnareMark"}, {0, 0.2f}},
    {Drum::Rim, {"SnareMark", "SnareMark"}, {0, 0.2f}},
    {Drum::HighTom, {"Tom1Mark", "Tom1Mark"}, {0.2f, 0}},
    {Drum::MidTom, {"Tom2Mark", "Tom2Mark"}, {0, 0.3f}},
    {Drum::FloorTom, {"Tom3Mark", "Tom3Mark"}, {0, 3}},
    {Drum::Bell, {"RideMark", "RideMark"}, {0, 100}},
    {Drum::Ride, {"RideMark", "RideMark"}, {0, 100}},
    {Drum::OpenHat, {"HihatMark", "HihatMark"}, {100, 0}},
    {Drum::Hat, {"HihatMark", "HihatMark"}, {100, 0}},
};
constexpr float kOutOfReach = 50;
constexpr Vec3 kCountIn(0, 1.28f, 0.6f);

struct Hit {
  const Target* target;
  const Event* event;
};

class Drummer {
 public:
  Drummer(const music::Score& score, const Figure& doral) : score_(score), doral_(doral) {}

  // Gives the first two of the hits, which fall together, to the hands that get there most easily.
  void Play(std::vector<Hit> hits) {
    std::ranges::stable_sort(hits, {}, &Hit::target);
    const auto cost = [&](Side first) {
      return Cost(hits[0], first) +
             (hits.size() > 1 ? std::min(Cost(hits[1], Other(first)), kOutOfReach) : 0);
    };
    const Side first = cost(Side::Right) <= cost(Side::Left) ? Side::Right : Side::Left;
    Strike(hits[0], first);
    if (hits.size() > 1 && Cost(hits[1], Other(first)) < kOutOfReach) Strike(hits[1], Other(first));
  }

  Pair<std::vector<Stroke>> strokes;

 private:
  float Cost(const Hit& hit, Side side) const {
    float cost = hit.target->stretch[side];
    if (strokes[side].empty()) return cost;
    const Stroke& last = strokes[side].back();
    const float since = static_cast<float>(hit.event->time) - last.time;
    const float way = glm::distance(last.point, doral_.Mark(hit.target->mark[side]));
    return cost + std::min((0.012f + 0.03f * way) / (since * since), 20.0f);
  }

  void Strike(const Hit& hit, Side side) {
    constexpr float kByEnergy[] = {0.6f, 0.85f, 1.1f};
    const Event& event = *hit.event;
    const Drum drum = event.AsDrum();
    const bool keepsTime = drum == Drum::Hat || drum == Drum::Ride || drum == Drum::Rim;
    const float height = (keepsTime ? 0.4f : 1.05f) * event.force *
                         kByEnergy[static_cast<int>(score_.SectionOf(event).energy)];
    // Two sticks share a drum side by side.
    const Vec3 aside(drum == Drum::Crash ? 0 : Sign(side) * 0.02f, 0, 0);
    strokes[side].push_back({static_cast<float>(event.time), doral_.Mark(hit.target->mark[side]) + aside,
                             std::min(height, 1.0f)});
  }

  const music::Score& score_;
  const Figure& doral_;
};

// The knee comes up before each kick.
void Kick(Gesture& gesture, const std::vector<Event>& events) {
  Track& foot = gesture[{Control::Foot, Side::Right}];
  float before = -1;
  for (const Event& event : events) {
    if (event.AsDrum() != Drum::Kick) continue;
    const auto time = static_cast<float>(event.time);
    const float gap = time - std::exchange(before, time);
    foot.HoldUntil(time - 0.3f);
    foot.Add(time - std::min(gap * 0.45f, 0.1f), {0, std::min(gap * 0.25f, 0.08f), 0});
    foot.Add(time, Vec3(), Ease::In);
    gesture.blows.push_back(time);
  }
}

// The left foot is up from an open hi-hat to the next closed one.
void WorkHihat(Gesture& gesture, const std::vector<Event>& events) {
  Track& foot = gesture[{Control::Foot, Side::Left}];
  foot.Add(-1, Vec3());
  for (const Event& event : events) {
    if (event.AsDrum() != Drum::Hat && event.AsDrum() != Drum::OpenHat) continue;
    const auto time = static_cast<float>(event.time);
    foot.HoldUntil(time - 0.08f);
    foot.Add(time, {0, event.AsDrum() == Drum::OpenHat ? 0.05f : 0, 0});
  }
}

}  // namespace

Gesture PlayDrums(const music::Score& score, const Figure& doral) {
  const std::vector<Event>& events = score.Events(music::Part::Drums);
  Drummer drummer(score, doral);
  std::vector<Hit> together;
  for (const Event& event : events) {
    if (!together.empty() && event.time - together.front().event->time > 0.02)
      drummer.Play(std::exchange(together, {}));
    const auto target = std::ranges::find(kTargets, event.AsDrum(), &Target::drum);
    if (target != std::end(kTargets)) together.push_back({target, &event});
    if (event.AsDrum() != Drum::Sticks) continue;
    // The right stick is clicked on the left, past the point where they cross.
    const auto time = static_cast<float>(event.time);
    drummer.strokes.right.push_back({time, kCountIn + Vec3(-0.07f, 0.025f, 0), 0.55f});
    drummer.strokes.left.push_back({time, kCountIn + Vec3(0.07f, 0, 0), 0.05f});
  }
  if (!together.empty()) drummer.Play(together);

  Gesture gesture;
  for (const Side side : kSides) AddStrokes(gesture, side, drummer.strokes[side]);
  Kick(gesture, events);
  WorkHihat(gesture, events);
  return gesture;
}

}  // namespace zarvo::motion
